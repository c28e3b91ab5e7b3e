/*
 * Builds the settings tab of a barcode as one grid: a type list, data and add-on fields, size,
 * ratio and position boxes, three radio groups, a font choice, a colour square and the symbol
 * options box. load fills every control from a barcode with filling_ set and this widget's signals
 * blocked, and keeps the barcode so typeIndex can fall back to its type; store writes the controls
 * back, leaving values no control holds. While the user types, dataChanged and addOnChanged
 * reshape the text by the type's rules, and filling_ keeps their own rewrites and load's filling
 * from running the rules again. Leaving either field by keyboard, mouse or shortcut queues a
 * length check, and nearly every edit ends by emitting changed.
 */
#include "ui/barcode_settings_tab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "document/symbol_option_bytes.h"
#include "format/fixed_text.h"
#include "objects/barcode_types.h"
#include "objects/complete_check_digit.h"
#include "objects/ean128_markers.h"
#include "ui/colour_square.h"
#include "ui/ean128_group_dialog.h"
#include "ui/millimetre_box.h"
#include "ui/symbol_options_box.h"
#include "ui/texts.h"
#include "ui/whole_number_box.h"

namespace labrix::ui {

namespace {

// Used whenever the type's data rule gives no fixed length, and when load resets the limit.
constexpr int kFreeLength = 32767;     // a line edit's own maximum
constexpr double kFarLeft = -10000.0;  // positions may lie left of and above the page, in mm
// Font type that store writes only when it changes the face.
constexpr std::int32_t kTrueTypeFont = 4;
// Face load falls back to when the stored face is not among the installed families.
const QString kDefaultFace = QStringLiteral("Arial");

QGroupBox* groupBox(const QString& title) {
    auto* box = new QGroupBox(title);
    box->setAccessibleName(title);
    return box;
}

// Radio buttons of a group, one per caption, numbered from 0 in order.
QButtonGroup* choices(QGroupBox* box, std::initializer_list<QString> captions) {
    // The group is parented to the box, so it is deleted with it.
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (const QString& caption : captions) {
        auto* button = new QRadioButton(caption);
        button->setAccessibleName(caption);
        // The id is the count of buttons already added: first caption 0, second 1, so ids match
        // stored values (for "Klarschrift" 0 none, 1 above, 2 below).
        group->addButton(button, static_cast<int>(group->buttons().size()));
        layout->addWidget(button);
    }
    return group;
}

// Checks the button of that id; an id with no button leaves the group with nothing checked.
void check(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) return button->setChecked(true);
    if (QAbstractButton* checked = group->checkedButton()) {
        // A stored value no item stands for: none is checked, and the value is kept.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

// With nothing checked the field keeps its value, so a stored value no button stood for survives
// store unchanged.
void keepChoice(QButtonGroup* group, std::int32_t& field) {
    if (group->checkedId() >= 0) field = group->checkedId();
}

QLineEdit* lineEdit(const QString& caption) {
    auto* edit = new QLineEdit;
    edit->setAccessibleName(caption);
    return edit;
}

// Leaving a field on the user's way to another control, not to the dialog's buttons (OK checks
// itself, "Abbrechen" needs no check) and not to a message box or another window.
bool leavesForAnotherField(const QFocusEvent& event) {
    // Focus lost to a popup, a window change or any other reason does not count as leaving.
    switch (event.reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason: break;
        default: return false;
    }
    // The widget focus is going to; null counts as another field, and a widget whose parent is a
    // QDialogButtonBox is one of the dialog's buttons.
    const QWidget* next = QApplication::focusWidget();
    return next == nullptr || qobject_cast<QDialogButtonBox*>(next->parentWidget()) == nullptr;
}

}  // namespace

// Controls are created without a parent and taken over by the layouts; each gets an accessible
// name, and labels are buddies of their fields.
BarcodeSettingsTab::BarcodeSettingsTab(std::int32_t separatorChar, base::MessagePort& messages,
                                       QWidget* parent)
    : QWidget(parent), separatorChar_(separatorChar), messages_(messages) {
    type_ = new QComboBox;
    type_->setAccessibleName(QStringLiteral("Barcodetyp"));
    // Item i stands for barcode type i + 1; load and store convert with BarTyp - 1 and index + 1.
    for (int index = 0; index < objects::kBarcodeTypeCount; ++index)
        type_->addItem(fromCp1252(objects::barcodeTypeCaption(index)));
    // All types are listed without scrolling.
    type_->setMaxVisibleItems(objects::kBarcodeTypeCount);
    typesCheckDigit_ = new QCheckBox(QStringLiteral("Pr\u00FCfziffer"));
    typesCheckDigit_->setAccessibleName(typesCheckDigit_->text());
    data_ = lineEdit(QStringLiteral("Daten"));
    addOnLabel_ = new QLabel(QStringLiteral("Add-On-Text:"));
    addOn_ = lineEdit(addOnLabel_->text());
    addOnLabel_->setBuddy(addOn_);
    auto* dataLabel = new QLabel(QStringLiteral("Daten"));
    dataLabel->setBuddy(data_);
    auto* typeLabel = new QLabel(type_->accessibleName());
    typeLabel->setBuddy(type_);

    auto* sizes = groupBox(QStringLiteral("Barcodeh\u00F6he"));
    height_ = new MillimetreBox(QStringLiteral("H\u00F6he"), 0.0);
    width_ = new MillimetreBox(QStringLiteral("Breite"), 0.0);
    auto* sizeForm = new QFormLayout(sizes);
    sizeForm->addRow(height_->accessibleName(), height_);
    sizeForm->addRow(width_->accessibleName(), width_);

    auto* ratio = groupBox(QStringLiteral("Verh\u00E4ltnis"));
    bars_ = new WholeNumberBox(QStringLiteral("Balken"));
    spaces_ = new WholeNumberBox(QStringLiteral("Leerfeld"));
    auto* ratioForm = new QFormLayout(ratio);
    ratioForm->addRow(bars_->accessibleName(), bars_);
    ratioForm->addRow(spaces_->accessibleName(), spaces_);

    auto* position = groupBox(QStringLiteral("Positionen mm"));
    x_ = new MillimetreBox(QStringLiteral("Horizontal"), kFarLeft);
    y_ = new MillimetreBox(QStringLiteral("Vertikal"), kFarLeft);
    auto* positionForm = new QFormLayout(position);
    positionForm->addRow(x_->accessibleName(), x_);
    positionForm->addRow(y_->accessibleName(), y_);

    auto* rendering = groupBox(QStringLiteral("Darstellung"));
    rendering_ = choices(rendering, {QStringLiteral("Drucker"), QStringLiteral("Grafik")});
    auto* readable = groupBox(QStringLiteral("Klarschrift"));
    readable_ = choices(readable,
                        {QStringLiteral("Keine"), QStringLiteral("Oben"), QStringLiteral("Unten")});
    auto* turn = groupBox(QStringLiteral("Drehrichtung"));
    turn_ = choices(turn, {QStringLiteral("  0\u00B0"), QStringLiteral(" 90\u00B0"),
                           QStringLiteral("180\u00B0"), QStringLiteral("270\u00B0")});

    auto* font = groupBox(QStringLiteral("Lesbare Schrift"));
    font_ = new QComboBox;
    font_->setAccessibleName(QStringLiteral("Schriftart"));
    // Installed font families, sorted without regard to case; load may add one more face at the
    // end.
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    font_->addItems(families);
    fontSize_ = new MillimetreBox(QStringLiteral("Schriftgr\u00F6\u00DFe"), 0.0);
    auto* fontForm = new QFormLayout(font);
    fontForm->addRow(font_->accessibleName(), font_);
    fontForm->addRow(fontSize_->accessibleName(), fontSize_);
    colour_ = new ColourSquare(QStringLiteral("Farbe"), 0);
    symbolOptions_ = new SymbolOptionsBox;

    // Rows 0 to 2 hold type, data and add-on; row 3 sizes, ratio and position; row 4 the three
    // radio groups; row 5 font and colour; row 6 the symbol options; row 7 takes the spare height
    // so the rest stays at the top.
    auto* grid = new QGridLayout(this);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(type_, 0, 1, 1, 2);
    grid->addWidget(typesCheckDigit_, 0, 3);
    grid->addWidget(dataLabel, 1, 0);
    grid->addWidget(data_, 1, 1, 1, 2);
    grid->addWidget(addOnLabel_, 2, 0);
    grid->addWidget(addOn_, 2, 1);
    grid->addWidget(sizes, 3, 0, 1, 2);
    grid->addWidget(ratio, 3, 2);
    grid->addWidget(position, 3, 3);
    grid->addWidget(rendering, 4, 0, 1, 2);
    grid->addWidget(readable, 4, 2);
    grid->addWidget(turn, 4, 3);
    grid->addWidget(font, 5, 0, 1, 3);
    grid->addWidget(colour_, 5, 3, Qt::AlignCenter);
    grid->addWidget(symbolOptions_, 6, 0, 1, 4);
    grid->setRowStretch(7, 1);

    // The filter opens the group dialog on a click in the data field and queues the length checks
    // when either field is left.
    data_->installEventFilter(this);
    addOn_->installEventFilter(this);
    connect(type_, &QComboBox::currentIndexChanged, this, &BarcodeSettingsTab::typeChosen);
    // Toggling the check digit empties the data; the clear itself runs dataChanged, which emits
    // changed, so changed comes twice.
    connect(typesCheckDigit_, &QCheckBox::toggled, this, [this] {
        if (filling_) return;
        data_->clear();
        emit changed();
    });
    connect(data_, &QLineEdit::textChanged, this, &BarcodeSettingsTab::dataChanged);
    connect(addOn_, &QLineEdit::textChanged, this, &BarcodeSettingsTab::addOnChanged);
    // Runs during load as well, since it does not look at filling_; changed is blocked then, but
    // the font controls are still enabled or disabled to match.
    connect(readable_, &QButtonGroup::idToggled, this, [this] {
        enableReadableText();
        emit changed();
    });
    // Rendering and turn have no rules of their own, only changed.
    for (QButtonGroup* group : {rendering_, turn_})
        connect(group, &QButtonGroup::idToggled, this, &BarcodeSettingsTab::changed);
    for (MillimetreBox* box : {height_, width_, x_, y_, fontSize_})
        connect(box, &MillimetreBox::valueChanged, this, &BarcodeSettingsTab::changed);
    for (WholeNumberBox* box : {bars_, spaces_})
        connect(box, &QSpinBox::valueChanged, this, &BarcodeSettingsTab::changed);
    connect(font_, &QComboBox::currentIndexChanged, this, &BarcodeSettingsTab::changed);
    connect(colour_, &ColourSquare::colourChanged, this, &BarcodeSettingsTab::changed);
    connect(symbolOptions_, &SymbolOptionsBox::changed, this, &BarcodeSettingsTab::changed);
}

// filling_ keeps typeChosen, dataChanged, addOnChanged and the check-digit slot from clearing or
// rewriting what is filled in; the blocker keeps changed from being emitted while filling.
void BarcodeSettingsTab::load(const document::BarcodeObject& barcode) {
    const QSignalBlocker quiet(this);
    const QScopedValueRollback filling(filling_, true);
    // typeIndex falls back to this barcode's BarTyp while the type list has no current item.
    loaded_ = barcode;
    const document::BARZEILE& layout = barcode.layout;
    // BarTyp counts from 1: BarTyp 3 selects item 2, while 0 or a value past the list leaves no
    // item selected.
    const int index = layout.BarTyp - 1;
    type_->setCurrentIndex(index >= 0 && index < type_->count() ? index : -1);
    typesCheckDigit_->setChecked(layout.Pruefziffer != 0);
    objects::BarcodeDataFields fields =
        objects::splitBarcodeData(barcode.strings.BarcodeDaten, index);
    // For types that take AI groups the field shows the data with the separator character's
    // markers stripped.
    if (showsGroups()) fields.main = objects::stripEan128Markers(fields.main, separatorChar_);
    // Reset before setText, so loaded data is not cut by a limit set for the previous type;
    // dataChanged sets the type's limit once the user types.
    data_->setMaxLength(kFreeLength);
    data_->setText(fromCp1252(fields.main));
    addOn_->setText(fromCp1252(fields.addOn));
    height_->setMillimetres(layout.BarHoehe);
    width_->setMillimetres(layout.BarBreite);
    bars_->setValue(layout.BarVerhBalken);
    spaces_->setValue(layout.BarVerhLeerfeld);
    x_->setMillimetres(layout.XPos);
    y_->setMillimetres(layout.YPos);
    check(rendering_, layout.Darstellung);
    check(readable_, layout.Klarschrift);
    check(turn_, layout.Drehrichtung);
    QString face = fromCp1252(format::fixedText(barcode.strings.Schrift.LogFont.lfFaceName));
    // Fallback order: the stored face, else Arial; when Arial is not installed either, it is added
    // as an item so it can still be selected.
    if (font_->findText(face) < 0) face = kDefaultFace;
    if (font_->findText(face) < 0) font_->addItem(face);  // the printer finds it a substitute
    font_->setCurrentIndex(font_->findText(face));
    fontSize_->setMillimetres(layout.SchriftGroesse);
    colour_->setColour(layout.Farbe);
    // The choices of this type are offered before the stored options are loaded into them.
    symbolOptions_->offerChoicesOf(index);
    symbolOptions_->load(document::symbolOptionsOf(layout));
    showControlsOfType();
    enableReadableText();
}

// An unknown type and a radio group with nothing checked keep what the barcode held; so do fields
// without a control.
void BarcodeSettingsTab::store(document::BarcodeObject& barcode) const {
    document::BARZEILE& layout = barcode.layout;
    const int index = typeIndex();
    // index is -1 only when no item is current and the loaded BarTyp was 0; BarTyp is then left as
    // it was.
    if (index >= 0) layout.BarTyp = index + 1;
    layout.Pruefziffer = typesCheckDigit_->isChecked() ? 1 : 0;
    barcode.strings.BarcodeDaten = objects::joinBarcodeData(data(), index);
    // The length of the joined text, including any add-on part.
    layout.DatenLaenge = static_cast<std::int32_t>(barcode.strings.BarcodeDaten.size());
    layout.BarHoehe = height_->millimetres();
    layout.BarBreite = width_->millimetres();
    layout.BarVerhBalken = bars_->value();
    layout.BarVerhLeerfeld = spaces_->value();
    layout.XPos = x_->millimetres();
    layout.YPos = y_->millimetres();
    keepChoice(rendering_, layout.Darstellung);
    // The copy follows the rendering only when a rendering button is checked.
    if (rendering_->checkedId() >= 0) layout.DarstellungKopie = layout.Darstellung;
    keepChoice(readable_, layout.Klarschrift);
    keepChoice(turn_, layout.Drehrichtung);
    document::SCHRIFTDATEN& font = barcode.strings.Schrift;
    const std::string face = toCp1252(font_->currentText());
    // An unchanged face keeps its stored font type; a new face is marked as TrueType.
    if (face != format::fixedText(font.LogFont.lfFaceName)) {
        format::setFixedText(font.LogFont.lfFaceName, face);
        font.FontTyp = kTrueTypeFont;
    }
    layout.SchriftGroesse = fontSize_->millimetres();
    layout.Farbe = colour_->colour();
    document::storeSymbolOptions(layout, symbolOptions_->options());
}

int BarcodeSettingsTab::typeIndex() const {
    // The current item, else the loaded BarTyp - 1, which may be -1 or past the list when load
    // found no item.
    return type_->currentIndex() >= 0 ? type_->currentIndex() : loaded_.layout.BarTyp - 1;
}

objects::BarcodeDataFields BarcodeSettingsTab::data() const {
    return {toCp1252(data_->text()), toCp1252(addOn_->text())};
}

bool BarcodeSettingsTab::checkFieldsOnLeaving() {
    // The add-on is checked only when the data passes, so at most one check fails and at most one
    // field is emptied.
    return checkDataOnLeaving() && checkAddOnOnLeaving();
}

bool BarcodeSettingsTab::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release in the data field of a type taking AI groups opens the group dialog.
    if (watched == data_ && event->type() == QEvent::MouseButtonRelease && showsGroups() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The click ends before the group dialog opens over the field.
        QTimer::singleShot(0, this, &BarcodeSettingsTab::editGroups);
    }
    // Either field losing focus to another control queues its own check.
    if (event->type() == QEvent::FocusOut &&
        leavesForAnotherField(static_cast<const QFocusEvent&>(*event))) {
        // Checked once the focus has moved: a message box must not open within the move.
        if (watched == data_) QTimer::singleShot(0, this, &BarcodeSettingsTab::checkDataOnLeaving);
        if (watched == addOn_)
            QTimer::singleShot(0, this, &BarcodeSettingsTab::checkAddOnOnLeaving);
    }
    return QWidget::eventFilter(watched, event);
}

void BarcodeSettingsTab::typeChosen() {
    // During load the data must not be cleared.
    if (filling_) return;
    {
        // The clears run under filling_, so the data and add-on rules do not run on empty text.
        const QScopedValueRollback filling(filling_, true);
        data_->clear();
        addOn_->clear();
    }
    // The new type's symbol options and add-on visibility are set after the fields are emptied.
    symbolOptions_->offerChoicesOf(typeIndex());
    showControlsOfType();
    emit changed();
}

void BarcodeSettingsTab::showControlsOfType() {
    // A positive add-on rule means the type has an add-on field.
    const bool addOn = objects::addOnRule(typeIndex()) > 0;
    addOnLabel_->setVisible(addOn);
    addOn_->setVisible(addOn);
}

void BarcodeSettingsTab::dataChanged() {
    if (filling_) return;
    // Keeps the setText below from running this slot again.
    const QScopedValueRollback filling(filling_, true);
    const int index = typeIndex();
    const objects::DataRule rule = objects::barcodeDataRule(index);
    // A rule length of 0 or less means no fixed length: the line edit's own maximum applies.
    data_->setMaxLength(rule.length > 0 ? rule.length : kFreeLength);
    const std::string typed = toCp1252(data_->text());
    // completeCheckDigit may rewrite the typed text for the type's length and check-digit setting,
    // and reports through messages_.
    const std::string kept = objects::completeCheckDigit(typed, rule.length, index,
                                                         typesCheckDigit_->isChecked(), messages_);
    if (kept != typed) data_->setText(fromCp1252(kept));
    // When the data reaches the rule's length (say 12 of 12) on a type with an add-on, focus jumps
    // to the add-on, but only while the data field has focus.
    if (objects::addOnRule(index) > 0 && rule.length > 0 &&
        kept.size() == static_cast<std::size_t>(rule.length) && data_->hasFocus())
        addOn_->setFocus(Qt::TabFocusReason);
    emit changed();
}

void BarcodeSettingsTab::addOnChanged() {
    // addOnChanged is kept still while the fields are filled or cleared.
    if (filling_) return;
    const QScopedValueRollback filling(filling_, true);
    const std::string typed = toCp1252(addOn_->text());
    // cutAddOn shortens the typed add-on to what the type allows; a shortened text is put back
    // under filling_.
    const std::string kept = objects::cutAddOn(typed, typeIndex());
    if (kept != typed) addOn_->setText(fromCp1252(kept));
    emit changed();
}

void BarcodeSettingsTab::enableReadableText() {
    // Id 0 is "Keine"; nothing checked (-1) counts as shown.
    const bool shown = readable_->checkedId() != 0;
    font_->setEnabled(shown);
    fontSize_->setEnabled(shown);
}

void BarcodeSettingsTab::editGroups() {
    // The dialog starts from the field's text, the check-digit setting and the separator
    // character.
    Ean128GroupDialog groups(toCp1252(data_->text()), typesCheckDigit_->isChecked(), separatorChar_,
                             this);
    if (groups.exec() != QDialog::Accepted) return;
    // Setting the composed text runs dataChanged, which applies the data rule and emits changed.
    data_->setText(fromCp1252(groups.composed()));
}

bool BarcodeSettingsTab::checkDataOnLeaving() {
    // acceptDataLength reports a failure through messages_ itself; the field is then emptied,
    // which runs dataChanged, and refocused.
    if (objects::acceptDataLength(toCp1252(data_->text()), typeIndex(), messages_)) return true;
    data_->clear();
    data_->setFocus();
    return false;
}

bool BarcodeSettingsTab::checkAddOnOnLeaving() {
    // Types without an add-on always pass.
    if (objects::addOnRule(typeIndex()) == 0 ||
        objects::acceptAddOnLength(toCp1252(addOn_->text()), typeIndex(), messages_))
        return true;
    addOn_->clear();
    addOn_->setFocus();
    return false;
}

bool BarcodeSettingsTab::showsGroups() const {
    return objects::takesAiGroups(typeIndex());
}

}  // namespace labrix::ui
