/*
 * Shows the barcode content split into group pairs in a GroupGrid, and recomposes them through
 * composeGroupPairs on OK or the close box. A refused pair blocks closing and makes its content
 * cell current. A passing OK stores the composed text for composed(). Messages go to the caller's
 * port when one is given, otherwise to message boxes owned by the dialog.
 */
#include "ui/ean128_group_dialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ean128_group_grid.h"

namespace labrix::ui {

Ean128GroupDialog::Ean128GroupDialog(const std::string& content, bool typesCheckDigit,
                                     std::int32_t separatorChar, QWidget* parent,
                                     base::MessagePort* messages)
    : QDialog(parent), boxes_(this), messages_(messages ? *messages : boxes_) {
    setWindowTitle(QStringLiteral("EAN128 Gruppen ausw\u00E4hlen"));
    grid_ = new GroupGrid(typesCheckDigit, messages_);
    grid_->showPairs(objects::splitIntoGroupPairs(content, separatorChar));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    for (QAbstractButton* button : buttons->buttons()) button->setAccessibleName(button->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &Ean128GroupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Ean128GroupDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
    resize(520, 380);
    grid_->setFocus();
    grid_->setCurrentCell(GroupGrid::groupRow(0), 0);
}

Ean128GroupDialog::~Ean128GroupDialog() = default;

objects::GroupPairs Ean128GroupDialog::pairs() const {
    return grid_->pairs();
}

std::optional<std::string> Ean128GroupDialog::checkedPairs() {
    const objects::ComposedGroups composed = objects::composeGroupPairs(grid_->pairs(), messages_);
    if (composed.refusedPair) {
        grid_->goToContentOf(*composed.refusedPair);
        return std::nullopt;
    }
    return composed.content;
}

void Ean128GroupDialog::accept() {
    std::optional<std::string> content = checkedPairs();
    if (!content) return;
    // Stored only after the check passes, so composed() stays untouched while a refused pair keeps
    // the dialog open.
    composed_ = std::move(*content);
    QDialog::accept();
}

void Ean128GroupDialog::closeEvent(QCloseEvent* event) {
    if (!checkedPairs()) return event->ignore();
    QDialog::closeEvent(event);
}

}  // namespace labrix::ui
