/*
 * Builds and drives the format dialog over a private copy of the sheet record. Each control
 * handler changes sheet_ through the format functions and refreshes the derived state. The paper
 * list papers_ is refreshed after a printer change, and the fit message pageMessage_ after a size
 * change. The handler then calls showSheet to push the record into every tab. The data source link
 * and label group are copied in, and their tabs write them back only on OK.
 */
#include "ui/format_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "format/fixed_text.h"
#include "format/label_stock_sheet.h"
#include "format/page_rules.h"
#include "format/presets.h"
#include "format/printer_choice.h"
#include "format/printer_properties.h"
#include "print/printer_selection.h"
#include "ui/database_print_tab.h"
#include "ui/label_group_tab.h"
#include "ui/label_stock_tab.h"
#include "ui/printer_chooser.h"
#include "ui/printer_properties_dialog.h"
#include "ui/sheet_format_tabs.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

QPushButton* button(const QString& caption) {
    auto* pushButton = new QPushButton(caption);
    pushButton->setAccessibleName(caption);
    // With auto-default off, a focused push button does not become the default button, so Enter
    // keeps triggering OK.
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

FormatDialog::FormatDialog(FormatDialogSetup setup, QWidget* parent)
    : QDialog(parent),
      sheet_(setup.sheet),
      printer_(setup.printer),
      presetDirectory_(std::move(setup.presetDirectory)),
      link_(std::move(setup.link)),
      labelGroup_(std::move(setup.labelGroup)),
      messages_(this) {
    setObjectName(QStringLiteral("FrmFormat"));
    setWindowTitle(QStringLiteral("Etiketten-Format"));

    remark_ = new QLineEdit(fromCp1252(format::fixedText(sheet_.Anmerkungen)));
    remark_->setObjectName(QStringLiteral("Anmerkungen"));
    remark_->setAccessibleName(QStringLiteral("Anmerkung"));
    // One byte of the fixed field is kept for its terminator, so the limit is the field size minus
    // one.
    remark_->setMaxLength(sizeof(sheet_.Anmerkungen) - 1);
    // textEdited fires only when the user types, not on the setText calls in loadPreset and
    // productChosen, so those calls never write the field back.
    connect(remark_, &QLineEdit::textEdited, this, [this](const QString& text) {
        format::setFixedText(sheet_.Anmerkungen, toCp1252(text));
    });
    auto* remarkRow = new QHBoxLayout;
    auto* remarkCaption = new QLabel(QStringLiteral("Anmerkung;"));
    remarkCaption->setBuddy(remark_);
    remarkRow->addWidget(remarkCaption);
    remarkRow->addWidget(remark_, 1);

    tabs_ = new QTabWidget;
    sheetTabs_ = new SheetFormatTabs(*tabs_);
    connect(sheetTabs_, &SheetFormatTabs::inputEdited, this, &FormatDialog::inputEdited);
    connect(sheetTabs_, &SheetFormatTabs::pageSizeChosen, this, &FormatDialog::pageSizeChosen);
    connect(sheetTabs_, &SheetFormatTabs::pageFollowsLabelsChosen, this,
            &FormatDialog::pageFollowsLabelsChosen);
    connect(sheetTabs_, &SheetFormatTabs::orientationChosen, this,
            &FormatDialog::orientationChosen);
    databaseTab_ = new DatabasePrintTab;
    databaseTab_->showLink(link_, setup.fieldNames);
    tabs_->addTab(databaseTab_, QStringLiteral("Datenbank"));
    groupTab_ = new LabelGroupTab(setup.labelDirectory);
    // The tab gets the lines only when a group exists; for a new label it stays empty.
    if (labelGroup_) groupTab_->setLines(*labelGroup_);
    // The group tab is always added, but it is enabled only when a label group was passed in.
    // addTab returns the new tab's index for that.
    tabs_->setTabEnabled(tabs_->addTab(groupTab_, QStringLiteral("Etikettengruppe")),
                         labelGroup_.has_value());
    stockTab_ = new LabelStockTab(setup.catalogue);
    connect(stockTab_, &LabelStockTab::productChosen, this, &FormatDialog::productChosen);
    tabs_->addTab(stockTab_, QStringLiteral("Etikettenb\u00F6gen"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FormatDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FormatDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(presetRow());
    column->addWidget(printerRow());
    column->addLayout(remarkRow);
    column->addWidget(tabs_, 1);
    column->addWidget(buttons);
    resize(820, 600);

    // The order matters. The list is filled first, and then its edit text is replaced with the
    // sheet's own format name. The papers for the sheet's printer are read before the fit message
    // and the first showSheet, which both rely on them.
    listPresets();
    presets_->setEditText(fromCp1252(format::fixedText(sheet_.FormatName)));
    readPapers();
    pageMessage_ = fromCp1252(format::pageFitMessage(sheet_));
    showSheet();
}

FormatDialog::~FormatDialog() = default;

QWidget* FormatDialog::presetRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    presets_ = new QComboBox;
    presets_->setObjectName(QStringLiteral("ComboFormat"));
    presets_->setAccessibleName(QStringLiteral("Vordefiniertes Format"));
    presets_->setEditable(true);
    presets_->setInsertPolicy(QComboBox::NoInsert);
    // Choosing a name loads its preset; typing one does not.
    connect(presets_, &QComboBox::activated, this, &FormatDialog::loadPreset);
    auto* caption = new QLabel(QStringLiteral("Vordefiniertes Format:"));
    caption->setBuddy(presets_);
    QPushButton* save = button(QStringLiteral("Speichern"));
    connect(save, &QPushButton::clicked, this, &FormatDialog::savePreset);
    QPushButton* remove = button(QStringLiteral("Entfernen"));
    connect(remove, &QPushButton::clicked, this, &FormatDialog::removePreset);
    layout->addWidget(caption);
    layout->addWidget(presets_, 1);
    layout->addWidget(save);
    layout->addWidget(remove);
    return row;
}

QWidget* FormatDialog::printerRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    printerCaption_ = new QLabel;
    printerCaption_->setObjectName(QStringLiteral("AnzeigeText1"));
    printerCaption_->setAccessibleName(QStringLiteral("Drucker-Anzeige"));
    QPushButton* printer = button(QStringLiteral("Drucker"));
    connect(printer, &QPushButton::clicked, this, &FormatDialog::choosePrinter);
    QPushButton* info = button(QStringLiteral("Info"));
    connect(info, &QPushButton::clicked, this, &FormatDialog::showPrinterProperties);
    layout->addWidget(printerCaption_, 1);
    layout->addWidget(printer);
    layout->addWidget(info);
    return row;
}

void FormatDialog::listPresets() {
    // The typed text is saved and put back, so refilling the list does not lose a name the user
    // has entered.
    const QString typed = presets_->currentText();
    presets_->clear();
    for (const std::string& name : format::listPresets(presetDirectory_))
        presets_->addItem(fromCp1252(name));
    presets_->setEditText(typed);
}

void FormatDialog::loadPreset(int index) {
    const std::string name = toCp1252(presets_->itemText(index));
    // A failed load is reported through messages_ and leaves the dialog unchanged.
    std::optional<format::SheetFormat> loaded =
        format::loadPreset(presetDirectory_, name, messages_);
    if (!loaded) return;
    // The printer names are compared before sheet_ is overwritten. The paper list is reread only
    // when the preset names a different printer.
    const bool otherPrinter =
        format::fixedText(loaded->DruckerName) != format::fixedText(sheet_.DruckerName);
    sheet_ = *loaded;
    if (otherPrinter) readPapers();
    remark_->setText(fromCp1252(format::fixedText(sheet_.Anmerkungen)));
    pageMessage_ = fromCp1252(format::pageFitMessage(sheet_));
    showSheet();
}

void FormatDialog::savePreset() {
    // The list is refreshed only after a successful save, so that a new name appears in it.
    if (format::savePreset(presetDirectory_, toCp1252(presets_->currentText()), sheet_, messages_))
        listPresets();
}

void FormatDialog::removePreset() {
    // As with saving, the list is refreshed only when the removal succeeded.
    if (format::removePreset(presetDirectory_, toCp1252(presets_->currentText()), messages_))
        listPresets();
}

void FormatDialog::choosePrinter() {
    const std::optional<print::PrinterName> chosen =
        ui::choosePrinter(this, printer_, format::fixedText(sheet_.DruckerName));
    // A cancelled chooser changes nothing.
    if (!chosen) return;
    // The chosen device, driver and port replace the printer fields in sheet_. The paper list then
    // has to be rebuilt for the new printer.
    format::takeChosenPrinter(sheet_, chosen->device, chosen->driver, chosen->port);
    readPapers();
    showSheet();
}

void FormatDialog::showPrinterProperties() {
    // The capabilities are those of the selected printer: the dialog's printer is selected
    // while they are read.
    const int shown = print::findPrinter(printer_, format::fixedText(sheet_.DruckerName));
    const int selected = printer_.selectedIndex();
    // There is no switch when the sheet's printer is not found (shown is negative) or when it is
    // already selected.
    const bool switched = shown >= 0 && shown != selected;
    if (switched) printer_.selectIndex(shown);
    const std::vector<std::string> lines = format::printerPropertyLines(
        [this](format::DeviceCapability capability) { return printer_.capability(capability); });
    // The earlier selection is restored only if there was one, so the port is left as the dialog
    // found it.
    if (switched && selected >= 0) printer_.selectIndex(selected);
    ui::showPrinterProperties(this, lines);
}

void FormatDialog::readPapers() {
    // The list depends on both the sheet's printer and the port, so every printer change has to be
    // followed by this call before showSheet.
    papers_ = format::pageSizeList(sheet_, printer_, messages_);
}

void FormatDialog::inputEdited(format::FormatInput input, double value) {
    format::setInputValue(sheet_, input, value);
    // When the labels need no space the rule stops before its check: the message stays.
    if (std::optional<std::string> message = format::onLabelValueChanged(sheet_, input, papers_))
        pageMessage_ = fromCp1252(*message);
    showSheet();
}

void FormatDialog::pageSizeChosen(int index) {
    // The index refers to papers_, so that list must be the one that filled the page-size control.
    format::applyPageSize(sheet_, papers_, index);
    pageMessage_ = fromCp1252(format::pageFitMessage(sheet_));
    showSheet();
}

void FormatDialog::pageFollowsLabelsChosen(bool on) {
    format::setPageFollowsLabels(sheet_, on);
    pageMessage_ = fromCp1252(format::pageFitMessage(sheet_));
    showSheet();
}

void FormatDialog::orientationChosen(int orientation) {
    sheet_.Ausrichtung = orientation;
    showSheet();
}

void FormatDialog::productChosen(const format::LabelStock& product) {
    // A label stock product also sets the format name and the remark, so both controls are
    // refreshed from the record. The fit result is shown on the stock tab.
    const format::StockFit fit = format::applyLabelStock(sheet_, product, papers_);
    presets_->setEditText(fromCp1252(format::fixedText(sheet_.FormatName)));
    remark_->setText(fromCp1252(format::fixedText(sheet_.Anmerkungen)));
    pageMessage_ = fromCp1252(format::pageFitMessage(sheet_));
    stockTab_->showFit(product, fit);
    showSheet();
}

void FormatDialog::showSheet() {
    // Every view is rebuilt from sheet_, papers_ and pageMessage_, so a handler has to update
    // those before calling this.
    printerCaption_->setText(fromCp1252(format::printerCaption(sheet_)));
    sheetTabs_->show(sheet_, papers_, pageMessage_);
    databaseTab_->showSheet(sheet_);
}

void FormatDialog::accept() {
    // The name box shows the standard preset name, which matches the preset that
    // acceptFormatDialog stores the sheet under.
    presets_->setEditText(QString::fromLatin1(format::kStandardPresetName.data(),
                                              format::kStandardPresetName.size()));
    // The record is replaced with what acceptFormatDialog returns, so the caller reads the values
    // as stored.
    sheet_ = format::acceptFormatDialog(presetDirectory_, sheet_, messages_);
    // The tabs write back only into values that were passed in. QDialog::accept runs last, so the
    // caller finds the values already finished.
    if (link_) databaseTab_->storeInto(*link_);
    if (labelGroup_) labelGroup_ = groupTab_->lines();
    QDialog::accept();
}

}  // namespace labrix::ui
