/*
 * Builds the "Etikett" and "Seite" tabs of the format dialog and keeps them as a passive view of a
 * SheetFormat. The constructor creates each tab through labelTab and pageTab. These register every
 * spin box in inputs_, and every message label and preview through tabPage. User edits leave only
 * as signals, and show() then writes a whole record back into every control with signals blocked,
 * so refreshing the view raises no new edit. Lookups by FormatInput search small tables and throw
 * std::invalid_argument for an input that was never added.
 */
#include "ui/sheet_format_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

#include "format/page_rules.h"
#include "ui/sheet_preview_box.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

using format::FormatInput;

// Each input is named after the field it edits; its caption stands beside it and its
// accessible name tells it apart from the inputs of the same caption on the other tab.
struct InputText {
    FormatInput input;
    const char* name;
    const char* caption;
    const char* accessibleName;
};

// Each FormatInput should appear once; textOf returns the first match, so a second entry for the
// same input would never be used.
constexpr InputText kInputTexts[] = {
    {FormatInput::EtikettBreite, "EtikettBreite", "Breite:", "Etikettenbreite"},
    {FormatInput::EtikettHoehe, "EtikettHoehe", "H\u00F6he:", "Etikettenh\u00F6he"},
    {FormatInput::EtikettRundung, "EtikettRundung", "Gerundete Ecken:", "Gerundete Ecken"},
    {FormatInput::AnzahlEtikettenNeben, "AnzahlEtikettenNeben",
     "Anzahl nebeneinander:", "Anzahl nebeneinander"},
    {FormatInput::AnzahlEtikettenUeber, "AnzahlEtikettenUeber",
     "Anzahl \u00FCbereinander:", "Anzahl \u00FCbereinander"},
    {FormatInput::EtikettAbstandRechts, "EtikettAbstandRechts", "Rechts:", "Abstand rechts"},
    {FormatInput::EtikettAbstandLinks, "EtikettAbstandLinks", "Links:", "Abstand links"},
    {FormatInput::EtikettAbstandOben, "EtikettAbstandOben", "Oben:", "Abstand oben"},
    {FormatInput::SeitenBreite, "SeitenBreite", "Breite:", "Seitenbreite"},
    {FormatInput::SeitenHoehe, "SeitenHoehe", "H\u00F6he:", "Seitenh\u00F6he"},
    {FormatInput::AbstandSeiteOben, "AbstandSeiteOben", "Oben:", "Seitenrand oben"},
    {FormatInput::AbstandSeiteUnten, "AbstandSeiteUnten", "Unten:", "Seitenrand unten"},
    {FormatInput::AbstandSeiteLinks, "AbstandSeiteLinks", "Links:", "Seitenrand links"},
    {FormatInput::AbstandSeiteRechts, "AbstandSeiteRechts", "Rechts:", "Seitenrand rechts"},
};

// Searches the fourteen entries in turn; an input missing from the table throws rather than
// yielding an empty text.
const InputText& textOf(FormatInput input) {
    for (const InputText& text : kInputTexts)
        if (text.input == input) return text;
    throw std::invalid_argument("no such input");
}

// Only the two label counts are whole numbers; every other input is a length.
bool isCount(FormatInput input) {
    return input == FormatInput::AnzahlEtikettenNeben || input == FormatInput::AnzahlEtikettenUeber;
}

// The value as the input holds it: lengths with two decimals, counts whole.
double asShown(double value, int decimals) {
    // Example: 12.345 with two decimals gives scale 100, and round(1234.5) / 100 = 12.35; with
    // zero decimals, 3.6 becomes 4.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The orientation list shows the quarter turns padded to four characters.
const char* const kOrientations[] = {"  0\u00B0", " 90\u00B0", "180\u00B0", "270\u00B0"};

// The label has no parent yet; tabPage adds it to a layout that is installed on the page, which
// reparents it.
QLabel* redMessage() {
    auto* message = new QLabel;
    message->setAccessibleName(QStringLiteral("Meldung"));
    message->setStyleSheet(QStringLiteral("color: red"));
    message->setWordWrap(true);
    return message;
}

void addRow(QFormLayout& form, const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setBuddy(field);
    form.addRow(label, field);
}

}  // namespace

// This object becomes a child of tabs and is deleted with it; the two pages are added in the order
// Etikett, Seite.
SheetFormatTabs::SheetFormatTabs(QTabWidget& tabs) : QObject(&tabs) {
    tabs.addTab(labelTab(), QStringLiteral("Etikett"));
    tabs.addTab(pageTab(), QStringLiteral("Seite"));
}

QDoubleSpinBox* SheetFormatTabs::addInput(FormatInput input) {
    const InputText& text = textOf(input);
    // No range is set here; show() sets min and max from the record before any value is shown.
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(text.name));
    box->setAccessibleName(QString::fromUtf8(text.accessibleName));
    // Counts show no decimals and lengths show two; show() passes the same decimals to asShown
    // when comparing values.
    box->setDecimals(isCount(input) ? 0 : 2);
    // valueChanged fires both for typing and for setValue; show() blocks the box's signals, so
    // only user edits reach inputEdited.
    connect(box, &QDoubleSpinBox::valueChanged, this,
            [this, input](double value) { emit inputEdited(input, value); });
    // inputs_ keeps creation order, which is the order in which show() updates the boxes.
    inputs_.emplace_back(input, box);
    return box;
}

QWidget* SheetFormatTabs::tabPage(QWidget* inputs, const char* previewName) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* column = new QVBoxLayout;
    column->addWidget(inputs);
    QLabel* message = redMessage();
    // messages_ and previews_ each gain one entry per tab, so show() updates both tabs alike.
    messages_.push_back(message);
    column->addWidget(message);
    column->addStretch();
    row->addLayout(column);
    auto* preview = new SheetPreviewBox;
    preview->setObjectName(QString::fromLatin1(previewName));
    previews_.push_back(preview);
    row->addWidget(preview, 1);
    return page;
}

QWidget* SheetFormatTabs::labelTab() {
    auto* inputs = new QWidget;
    auto* form = new QFormLayout(inputs);
    for (const FormatInput input :
         {FormatInput::EtikettBreite, FormatInput::EtikettHoehe, FormatInput::EtikettRundung,
          FormatInput::AnzahlEtikettenNeben, FormatInput::AnzahlEtikettenUeber})
        addRow(*form, textOf(input).caption, addInput(input));
    auto* gaps = new QGroupBox(QStringLiteral("Abstand"));
    auto* gapForm = new QFormLayout(gaps);
    for (const FormatInput input :
         {FormatInput::EtikettAbstandRechts, FormatInput::EtikettAbstandLinks,
          FormatInput::EtikettAbstandOben})
        addRow(*gapForm, textOf(input).caption, addInput(input));
    form->addRow(gaps);
    // The label tab's preview is named "PaintBox1", and pageTab names its own "PaintBox2".
    return tabPage(inputs, "PaintBox1");
}

QWidget* SheetFormatTabs::pageTab() {
    auto* inputs = new QWidget;
    auto* form = new QFormLayout(inputs);
    pageSizes_ = new QComboBox;
    pageSizes_->setObjectName(QStringLiteral("Seitengroesse"));
    pageSizes_->setAccessibleName(QStringLiteral("Seitengr\u00F6\u00DFe"));
    // activated is raised only by the user's choice, not by setCurrentIndex, so showPageSizes
    // selecting an entry reports nothing.
    connect(pageSizes_, &QComboBox::activated, this, &SheetFormatTabs::pageSizeChosen);
    addRow(*form, "Seitengr\u00F6\u00DFe:", pageSizes_);
    pageFollowsLabels_ = new QCheckBox(QStringLiteral("Einstellung von Etikett"));
    pageFollowsLabels_->setObjectName(QStringLiteral("EtikettEinstellung"));
    pageFollowsLabels_->setAccessibleName(pageFollowsLabels_->text());
    // clicked, unlike toggled, is not raised by setChecked, so show() ticking the box does not
    // echo back as a choice.
    connect(pageFollowsLabels_, &QCheckBox::clicked, this,
            &SheetFormatTabs::pageFollowsLabelsChosen);
    form->addRow(pageFollowsLabels_);
    for (const FormatInput input : {FormatInput::SeitenBreite, FormatInput::SeitenHoehe})
        addRow(*form, textOf(input).caption, addInput(input));
    auto* margins = new QGroupBox(QStringLiteral("Seitenrand"));
    auto* marginForm = new QFormLayout(margins);
    for (const FormatInput input :
         {FormatInput::AbstandSeiteOben, FormatInput::AbstandSeiteUnten,
          FormatInput::AbstandSeiteLinks, FormatInput::AbstandSeiteRechts})
        addRow(*marginForm, textOf(input).caption, addInput(input));
    form->addRow(margins);
    orientation_ = new QComboBox;
    orientation_->setObjectName(QStringLiteral("Ausrichtung"));
    orientation_->setAccessibleName(QStringLiteral("Ausrichtung"));
    // The entries stand for 0, 90, 180 and 270 degrees in that order, and activated reports the
    // index as the orientation.
    for (const char* text : kOrientations) orientation_->addItem(QString::fromUtf8(text));
    connect(orientation_, &QComboBox::activated, this, &SheetFormatTabs::orientationChosen);
    addRow(*form, "Ausrichtung:", orientation_);
    return tabPage(inputs, "PaintBox2");
}

// Returns the spin box created for input; an input that is on neither tab throws.
QDoubleSpinBox& SheetFormatTabs::input(FormatInput input) const {
    for (const auto& [shown, box] : inputs_)
        if (shown == input) return *box;
    throw std::invalid_argument("no such input");
}

void SheetFormatTabs::show(const format::SheetFormat& sheet, const format::PageSizeList& papers,
                           const QString& message) {
    for (const auto& [input, box] : inputs_) {
        // Blocks valueChanged so that setting the range and the value does not emit inputEdited.
        const QSignalBlocker quiet(box);
        const format::InputLimits limits = format::shownLimits(sheet, input);
        // The range is set first, so the box clamps its old value into the new limits before the
        // new value arrives.
        box->setRange(limits.min, limits.max);
        // Example: a box showing 12.35 against a record value of 12.349 compares equal after
        // rounding to two decimals, so setValue is skipped and the typed text is kept.
        const double value = format::inputValue(sheet, input);
        // The input being typed in keeps its text while its value stands.
        if (box->value() != asShown(value, box->decimals())) box->setValue(value);
    }
    showPageSizes(sheet, papers);
    const bool follows = sheet.EtikettEinstellung != 0;
    // Width and height are typed only when the page neither follows the labels nor is fixed by the
    // chosen paper size; otherwise they are read-only.
    const bool pageTyped = !follows && !format::pageIsFixed(sheet, papers);
    input(FormatInput::SeitenBreite).setEnabled(pageTyped);
    input(FormatInput::SeitenHoehe).setEnabled(pageTyped);
    {
        const QSignalBlocker quiet(orientation_);
        // Only 0 to 3 select an entry; any other stored value shows no selection (index -1).
        orientation_->setCurrentIndex(
            sheet.Ausrichtung >= 0 && sheet.Ausrichtung < 4 ? sheet.Ausrichtung : -1);
    }
    // Both tabs show the same message, so an empty message clears both.
    for (QLabel* label : messages_) label->setText(message);
    for (SheetPreviewBox* preview : previews_) preview->setSheet(sheet);
}

void SheetFormatTabs::showPageSizes(const format::SheetFormat& sheet,
                                    const format::PageSizeList& papers) {
    // Blocked so that clearing, refilling and selecting the list raises no index-change signals.
    const QSignalBlocker quiet(pageSizes_);
    QStringList names;
    for (const std::string& name : papers.names()) names << fromCp1252(name);
    QStringList listed;
    for (int i = 0; i < pageSizes_->count(); ++i) listed << pageSizes_->itemText(i);
    // The list is rebuilt only when the names differ, so repeated calls to show() with the same
    // paper list leave the list as it is.
    if (names != listed) {
        pageSizes_->clear();
        pageSizes_->addItems(names);
    }
    const bool follows = sheet.EtikettEinstellung != 0;
    // An index past the end, like a negative one, shows no selection rather than a wrong entry.
    const bool inList = sheet.Seitengroesse >= 0 && sheet.Seitengroesse < pageSizes_->count();
    // A page that follows the labels shows no entry of the list.
    pageSizes_->setCurrentIndex(!follows && inList ? sheet.Seitengroesse : -1);
    pageSizes_->setEnabled(!follows);
    pageFollowsLabels_->setChecked(follows);
    // The follow box can be changed only while format::pageIsFixed says the page size is not
    // fixed.
    pageFollowsLabels_->setEnabled(!format::pageIsFixed(sheet, papers));
}

}  // namespace labrix::ui
