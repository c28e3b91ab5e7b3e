/*
 * Shows a barcode type's symbol settings as two choice lists and a tick box, each shown only where
 * offerChoicesOf finds the type offers it. load remembers the options and sets the controls
 * without emitting changed. options starts from those loaded options and overwrites only what a
 * visible control holds, so a setting the current type cannot show is kept. load can select only
 * an entry the lists already hold, so the lists must be filled by offerChoicesOf for loaded values
 * to show. User edits of any of the three controls emit changed.
 */
#include "ui/symbol_options_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "objects/symbol_option_choices.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// The caption becomes the list's accessible name, which the constructor reuses as the text of the
// list's form label.
QComboBox* choiceList(const QString& caption) {
    auto* list = new QComboBox;
    list->setAccessibleName(caption);
    return list;
}

// Refills with signals blocked, so filling never reports a change. An index out of range,
// including any index into an empty list, leaves nothing selected (-1).
void fill(QComboBox* list, const std::vector<std::string>& items, int chosen) {
    const QSignalBlocker blocked(list);
    list->clear();
    for (const std::string& item : items) list->addItem(fromCp1252(item));
    list->setCurrentIndex(chosen >= 0 && chosen < list->count() ? chosen : -1);
}

}  // namespace

SymbolOptionsBox::SymbolOptionsBox(QWidget* parent) : QGroupBox(QStringLiteral("Symbol"), parent) {
    setAccessibleName(title());
    errorCorrection_ = choiceList(QStringLiteral("Fehlerkorrektur"));
    size_ = choiceList(QStringLiteral("Symbolgr\u00F6\u00DFe"));
    rectangular_ = new QCheckBox(QStringLiteral("Rechteckig"));
    rectangular_->setAccessibleName(rectangular_->text());
    auto* form = new QFormLayout(this);
    // The form labels are kept as members so offerChoicesOf can hide them together with their
    // lists.
    errorCorrectionLabel_ = new QLabel(errorCorrection_->accessibleName());
    sizeLabel_ = new QLabel(size_->accessibleName());
    form->addRow(errorCorrectionLabel_, errorCorrection_);
    form->addRow(sizeLabel_, size_);
    form->addRow(rectangular_);
    for (QComboBox* list : {errorCorrection_, size_})
        connect(list, &QComboBox::currentIndexChanged, this, &SymbolOptionsBox::changed);
    connect(rectangular_, &QCheckBox::toggled, this, &SymbolOptionsBox::changed);
}

void SymbolOptionsBox::offerChoicesOf(int typeIndex) {
    objects::SymbolOptionChoices choices = objects::symbolOptionChoices(typeIndex);
    // When the new type offers the same lists as the last one, the user's selections stay;
    // otherwise both lists go back to their first entry.
    const bool sameChoices = choices == offered_;
    const int errorCorrection = sameChoices ? errorCorrection_->currentIndex() : 0;
    const int size = sameChoices ? size_->currentIndex() : 0;
    fill(errorCorrection_, choices.errorCorrection, errorCorrection);
    fill(size_, choices.sizes, size);
    errorCorrectionLabel_->setVisible(!choices.errorCorrection.empty());
    errorCorrection_->setVisible(!choices.errorCorrection.empty());
    sizeLabel_->setVisible(!choices.sizes.empty());
    size_->setVisible(!choices.sizes.empty());
    rectangular_->setVisible(choices.rectangular);
    // The whole box hides when the type offers none of the three settings.
    setVisible(!choices.errorCorrection.empty() || !choices.sizes.empty() || choices.rectangular);
    // Kept only to compare against the next offer.
    offered_ = std::move(choices);
}

void SymbolOptionsBox::load(const barcode::SymbolOptions& options) {
    loaded_ = options;
    // Blocked so that loading does not emit changed.
    const QSignalBlocker blocked(rectangular_);
    rectangular_->setChecked(options.rectangular);
    for (auto [list, value] :
         {std::pair{errorCorrection_, options.errorCorrection}, std::pair{size_, options.size}}) {
        const QSignalBlocker blockedList(list);
        // A stored value beyond the list, e.g. 5 in a list of 3 entries, selects nothing;
        // options() then returns the loaded 5 unchanged.
        list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
    }
}

barcode::SymbolOptions SymbolOptionsBox::options() const {
    barcode::SymbolOptions options = loaded_;
    // isHidden reads the control's own flag, not the box's, so these are the controls
    // offerChoicesOf hid. A hidden control or a list with nothing selected leaves the loaded
    // value.
    if (!errorCorrection_->isHidden() && errorCorrection_->currentIndex() >= 0)
        options.errorCorrection = errorCorrection_->currentIndex();
    if (!size_->isHidden() && size_->currentIndex() >= 0) options.size = size_->currentIndex();
    if (!rectangular_->isHidden()) options.rectangular = rectangular_->isChecked();
    return options;
}

}  // namespace labrix::ui
