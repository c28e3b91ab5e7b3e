/*
 * Builds the format dialog's database tab and moves print settings between a DatabaseLink and its
 * widgets. showLink fills the widgets and checks the mode's radio button, and storeInto reads them
 * back. showMode runs from showLink and on each click of a mode button; it shows or hides the
 * settings and switches the quantity between a free text edit and a field list. The quantity is
 * one string in the link, read from the combo box in mode 2 and from the line edit in the other
 * modes.
 */
#include "ui/database_print_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/sheet_preview_box.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// An entry's index is its radio button id and the value stored in Druckart, so the order must not
// change.
const char* const kPrintModes[] = {
    "Einzelner Satz w\u00E4hlen",
    "Alle S\u00E4tze Drucken, Menge definieren",
    "Alle S\u00E4tze Drucken, Feld f\u00FCr Menge definieren",
    "Alle S\u00E4tze Drucken, Innerhalb Seite wechseln",
};
// The third entry: the quantity names a field of the source instead of a number.
constexpr int kQuantityFieldMode = 2;

QLineEdit* namedEdit(const char* name, const char* accessibleName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(QString::fromUtf8(accessibleName));
    return edit;
}

}  // namespace

DatabasePrintTab::DatabasePrintTab(QWidget* parent) : QWidget(parent) {
    databaseText_ = new QLabel;
    databaseText_->setObjectName(QStringLiteral("Datenbanktext"));
    databaseText_->setAccessibleName(QStringLiteral("Datenbank"));

    printMode_ = new QGroupBox(QStringLiteral("Druckart"));
    printMode_->setObjectName(QStringLiteral("Druckart"));
    printMode_->setAccessibleName(QStringLiteral("Druckart"));
    modes_ = new QButtonGroup(this);
    auto* modeColumn = new QVBoxLayout(printMode_);
    for (int mode = 0; mode < static_cast<int>(std::size(kPrintModes)); ++mode) {
        auto* button = new QRadioButton(QString::fromUtf8(kPrintModes[mode]));
        button->setAccessibleName(button->text());
        modes_->addButton(button, mode);
        modeColumn->addWidget(button);
    }
    // idClicked is emitted on user clicks only, not on setChecked, which is why showLink calls
    // showMode itself.
    connect(modes_, &QButtonGroup::idClicked, this, &DatabasePrintTab::showMode);

    quantity_ = namedEdit("MengeDefinieren", "Menge");
    quantityField_ = new QComboBox;
    quantityField_->setObjectName(QStringLiteral("ComboDatenbank"));
    quantityField_->setAccessibleName(QStringLiteral("Feld f\u00FCr Menge"));
    firstRecord_ = namedEdit("AbSatzDrucken", "Ab Satz");
    recordCount_ = namedEdit("AnzahlSaetze", "Anzahl");
    automatic_ = new QCheckBox(QStringLiteral("Datenbank automatisch ausdrucken"));
    automatic_->setObjectName(QStringLiteral("DatenAutomatisch"));
    automatic_->setAccessibleName(automatic_->text());

    // A container for the quantity, record and automatic rows, so that they are hidden together.
    settings_ = new QWidget;
    auto* form = new QFormLayout(settings_);
    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(quantity_);
    quantityRow->addWidget(quantityField_);
    form->addRow(QStringLiteral("Menge:"), quantityRow);
    form->addRow(QStringLiteral("Ab Satz:"), firstRecord_);
    form->addRow(QStringLiteral("Anzahl:"), recordCount_);
    form->addRow(automatic_);

    preview_ = new SheetPreviewBox;
    preview_->setObjectName(QStringLiteral("PaintBox3"));

    auto* column = new QVBoxLayout;
    column->addWidget(databaseText_);
    column->addWidget(printMode_);
    column->addWidget(settings_);
    column->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addLayout(column);
    row->addWidget(preview_, 1);
}

void DatabasePrintTab::showLink(const std::optional<datasource::DatabaseLink>& link,
                                const std::vector<std::string>& fieldNames) {
    // A link with an empty database name counts as having no source.
    const bool hasSource = link && !link->databaseName.empty();
    databaseText_->setText(hasSource ? fromCp1252(link->databaseName)
                                     : QStringLiteral("Keine Datenbank definiert!"));
    printMode_->setVisible(hasSource);
    settings_->setVisible(hasSource);
    // The widgets keep their earlier values but are hidden; storeInto skips a link without a name.
    if (!hasSource) return;

    // The field list is rebuilt on every call, so fields of an earlier source do not remain.
    quantityField_->clear();
    for (const std::string& name : fieldNames) quantityField_->addItem(fromCp1252(name));
    const QString quantity = fromCp1252(link->MengeDefinieren);
    const int mode = link->Druckart;
    if (mode == kQuantityFieldMode) {
        // A field the source no longer has stays chosen, so that OK does not lose it.
        if (quantityField_->findText(quantity) < 0 && !quantity.isEmpty())
            quantityField_->addItem(quantity);
        quantityField_->setCurrentText(quantity);
        // In field mode the free quantity edit is cleared, so storeInto only ever reads the field
        // name.
        quantity_->clear();
    } else {
        quantity_->setText(quantity);
    }
    firstRecord_->setText(fromCp1252(link->AbSatzDrucken));
    recordCount_->setText(fromCp1252(link->AnzahlSaetze));
    automatic_->setChecked(link->DatenAutomatisch);
    // A stored mode without a button leaves the radio buttons as they were.
    if (QAbstractButton* button = modes_->button(mode)) button->setChecked(true);
    showMode(mode);
}

void DatabasePrintTab::showMode(int mode) {
    // Mode 0 hides all settings; modes 1 to 3 show them, and any other value hides them.
    settings_->setVisible(mode >= 1 && mode <= 3);
    quantity_->setVisible(mode != kQuantityFieldMode);
    quantityField_->setVisible(mode == kQuantityFieldMode);
}

void DatabasePrintTab::storeInto(datasource::DatabaseLink& link) const {
    // With no source or no mode checked, nothing is written and the link keeps all its print
    // settings.
    if (link.databaseName.empty() || modes_->checkedId() < 0) return;
    link.Druckart = modes_->checkedId();
    link.MengeDefinieren = toCp1252(
        link.Druckart == kQuantityFieldMode ? quantityField_->currentText() : quantity_->text());
    link.AbSatzDrucken = toCp1252(firstRecord_->text());
    link.AnzahlSaetze = toCp1252(recordCount_->text());
    link.DatenAutomatisch = automatic_->isChecked();
}

void DatabasePrintTab::showSheet(const format::SheetFormat& sheet) {
    preview_->setSheet(sheet);
}

}  // namespace labrix::ui
