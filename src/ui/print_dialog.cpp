/*
 * Builds the print dialog for a print request: printer choice and properties, quantity and its
 * unit, a start label with a clickable sheet picture, and the turn. The controls hold all of the
 * dialog's state: choice() reads them, and print::settledChoice, startLabelChoosable and answerOf
 * decide what is allowed and what the print receives. settle runs again on every toggle of the
 * sheets button, and the start label box and the picture keep each other in step. Choosing a
 * printer is passed on with the sheet at once, not on OK. PrintDialogWindow::ask runs the dialog
 * on the GUI thread and gives nullopt on "Abbrechen".
 */
#include "ui/print_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "format/fixed_text.h"
#include "format/printer_properties.h"
#include "print/printer_selection.h"
#include "print/whole_number.h"
#include "ui/dialog_buttons.h"
#include "ui/gui_thread.h"
#include "ui/printer_properties_dialog.h"
#include "ui/start_label_picture.h"
#include "ui/texts.h"
#include "ui/typed_number_box.h"

namespace labrix::ui {

namespace {

// The caption also serves as the accessible name; the object name is separate so that each button
// can be found by it.
QRadioButton* radio(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    return button;
}

// The box accepts whole numbers from lowest to highest; its object name and accessible name may
// differ, as for the start label.
TypedNumberBox* numberBox(std::int32_t lowest, std::int32_t highest, const QString& name,
                          const QString& accessibleName, QWidget* parent) {
    auto* box = new TypedNumberBox(lowest, highest, parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

}  // namespace

PrintDialog::PrintDialog(const print::PrintDialogRequest& request, format::SheetFormat& sheet,
                         print::PrinterPort& printers, QWidget* parent)
    : QDialog(parent), request_(request), sheet_(sheet), printers_(printers) {
    setObjectName(QStringLiteral("DruckForm"));
    setWindowTitle(QStringLiteral("Drucken ..."));
    // A fixed dialog without the buttons of the title bar: OK or "Abbrechen" close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* settings = new QGroupBox(QStringLiteral("Druck-Einstellungen"), this);
    printerList_ = new QComboBox(settings);
    printerList_->setObjectName(QStringLiteral("PrintersCB"));
    printerList_->setAccessibleName(QStringLiteral("Drucker"));
    auto* printerCaption = new QLabel(QStringLiteral("Drucker:"), settings);
    printerName_ = new QLabel(settings);
    printerName_->setObjectName(QStringLiteral("TypeL1"));
    auto* properties = new QPushButton(QStringLiteral("Eigenschaften"), settings);
    properties->setObjectName(QStringLiteral("PropButton"));
    properties->setAccessibleName(QStringLiteral("Eigenschaften"));
    auto* settingsLayout = new QGridLayout(settings);
    settingsLayout->addWidget(printerList_, 0, 0, 1, 3);
    settingsLayout->addWidget(printerCaption, 1, 0);
    settingsLayout->addWidget(printerName_, 1, 1);
    settingsLayout->addWidget(properties, 1, 2);
    settingsLayout->setColumnStretch(1, 1);

    quantityGroup_ = new QGroupBox(QStringLiteral("Druckmenge:"), this);
    quantityGroup_->setObjectName(QStringLiteral("DruckGroupBox"));
    quantity_ =
        numberBox(print::kLowestQuantity, print::kHighestQuantity, QStringLiteral("Druckmenge"),
                  QStringLiteral("Druckmenge"), quantityGroup_);
    // The quantity is shown in a font 1.6 times the default size.
    QFont large = quantity_->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    quantity_->setFont(large);
    singleLabels_ =
        radio(QStringLiteral("Einzeletiketten"), QStringLiteral("Einzeletiketten"), quantityGroup_);
    sheets_ = radio(QStringLiteral("Bl\u00E4tter"), QStringLiteral("BlattMenge"), quantityGroup_);
    auto* quantityLayout = new QVBoxLayout(quantityGroup_);
    quantityLayout->addWidget(quantity_);
    quantityLayout->addWidget(singleLabels_);
    quantityLayout->addWidget(sheets_);

    auto* startGroup = new QGroupBox(QStringLiteral("Startetikett auf Blatt:"), this);
    // The picture lays out the sheet's columns and rows from the request, so that a start label
    // can be picked by clicking.
    picture_ = new StartLabelPicture(sheet, request.columns, request.rows, startGroup);
    picture_->setObjectName(QStringLiteral("StartEtikettBild"));
    startLabel_ =
        numberBox(print::kLowestStartLabel, print::kHighestStartLabel,
                  QStringLiteral("StartEtikett"), QStringLiteral("Startetikett"), startGroup);
    auto* startLayout = new QGridLayout(startGroup);
    startLayout->addWidget(picture_, 0, 0, 4, 1);
    startLayout->addWidget(new QLabel(QStringLiteral("Beginn oben"), startGroup), 0, 1);
    startLayout->addWidget(new QLabel(QStringLiteral("links:"), startGroup), 1, 1);
    startLayout->addWidget(startLabel_, 2, 1);
    startLayout->setRowStretch(3, 1);

    auto* turnGroup = new QGroupBox(QStringLiteral("Ausdruck drehen"), this);
    auto* turnLayout = new QHBoxLayout(turnGroup);
    const std::array<const char*, 4> turnCaptions{"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0"};
    const std::array<const char*, 4> turnNames{"Drehen0", "Drehen90", "Drehen180", "Drehen270"};
    // The position in turns_ is the turn value that choice() reports: 0 to 3 for 0, 90, 180 and
    // 270 degrees.
    for (std::size_t i = 0; i < turns_.size(); ++i) {
        turns_[i] =
            radio(QString::fromUtf8(turnCaptions[i]), QString::fromLatin1(turnNames[i]), turnGroup);
        turnLayout->addWidget(turns_[i]);
    }

    QDialogButtonBox* buttons = okCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(quantityGroup_);
    layout->addWidget(startGroup);
    layout->addWidget(turnGroup);
    layout->addWidget(buttons);
    // A fixed size follows the size hint, so a hidden quantity group leaves no empty space.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The texts start from the request; single labels and 0 degrees start checked, and settle may
    // then change the start label.
    const print::PrintDialogChoice initial = print::initialChoice(request);
    quantity_->setText(QString::fromStdString(initial.quantity));
    startLabel_->setText(QString::fromStdString(initial.startLabel));
    singleLabels_->setChecked(true);
    turns_[0]->setChecked(true);
    // A hidden quantity group still has its text read into choice().
    quantityGroup_->setVisible(request.showQuantity);
    const bool positions = print::hasLabelPositions(request);
    // Without label positions neither unit button can be changed, so single labels stays checked.
    singleLabels_->setEnabled(positions);
    sheets_->setEnabled(positions);
    fillPrinters();
    settle();

    // The connections come after the initial values, so setting those values triggers none of
    // these handlers.
    connect(printerList_, &QComboBox::activated, this, &PrintDialog::choosePrinter);
    connect(properties, &QPushButton::clicked, this, &PrintDialog::showProperties);
    connect(sheets_, &QRadioButton::toggled, this, &PrintDialog::settle);
    connect(startLabel_, &TypedNumberBox::textEdited, this, [this](const QString& text) {
        // Text that is not a whole number is passed to the picture as 0.
        picture_->setStartLabel(print::parseWholeNumber(text.toStdString()).value_or(0));
    });
    connect(picture_, &StartLabelPicture::startLabelChosen, this,
            [this](std::int32_t position) { startLabel_->setText(QString::number(position)); });
}

// The label's own printer is shown when it is installed, else the one the printer object has.
void PrintDialog::fillPrinters() {
    // findPrinter, selectIndex and chooseListedPrinter use the list position as the printer
    // object's index, so the list keeps the order of printers().
    const std::vector<print::PrinterName> names = printers_.printers();
    for (const print::PrinterName& name : names) printerList_->addItem(fromCp1252(name.device));
    int shown = print::findPrinter(printers_, format::fixedText(sheet_.DruckerName));
    if (shown < 0) shown = printers_.selectedIndex();
    // If selectedIndex is -1 as well, the box shows no printer and the name label stays empty.
    printerList_->setCurrentIndex(shown);
    printerName_->setText(printerList_->currentText());
}

void PrintDialog::choosePrinter(int index) {
    // A negative index selects nothing, and nothing changes.
    if (index < 0) return;
    print::chooseListedPrinter(sheet_, printers_, index);
    printerName_->setText(printerList_->currentText());
}

// This platform's printers have no settings dialog of their own that the print would follow:
// their properties are shown instead.
void PrintDialog::showProperties() {
    const int index = printerList_->currentIndex();
    if (index < 0) return;
    // The printer object is moved to the listed printer first, so that capability() answers for
    // the printer shown.
    printers_.selectIndex(index);
    ui::showPrinterProperties(
        this, format::printerPropertyLines(
                  [this](format::DeviceCapability cap) { return printers_.capability(cap); }));
}

void PrintDialog::settle() {
    const print::PrintDialogChoice settled = print::settledChoice(request_, choice());
    // When settledChoice rejects sheets, checking single labels unchecks the sheets button, since
    // both share a parent, and its toggled signal runs settle once more.
    if (settled.sheets != sheets_->isChecked()) singleLabels_->setChecked(true);
    startLabel_->setText(QString::fromStdString(settled.startLabel));
    // The start label box and the picture are enabled together, only where the settled unit allows
    // a start label.
    const bool choosable = print::startLabelChoosable(request_, settled.sheets);
    startLabel_->setEnabled(choosable);
    picture_->setEnabled(choosable);
    // A start label that is not a whole number shows as 0 in the picture.
    picture_->setStartLabel(print::parseWholeNumber(settled.startLabel).value_or(0));
}

print::PrintDialogChoice PrintDialog::choice() const {
    print::PrintDialogChoice choice;
    choice.quantity = quantity_->text().toStdString();
    choice.sheets = sheets_->isChecked();
    choice.startLabel = startLabel_->text().toStdString();
    for (std::size_t i = 0; i < turns_.size(); ++i)
        if (turns_[i]->isChecked()) choice.turn = static_cast<std::int32_t>(i);
    return choice;
}

print::PrintDialogAnswer PrintDialog::answer() const {
    // The answer comes from the request and the controls as they are when this is called, so it is
    // read after exec has returned.
    return print::answerOf(request_, choice());
}

std::optional<print::PrintDialogAnswer> PrintDialogWindow::ask(
    const print::PrintDialogRequest& request, format::SheetFormat& sheet) {
    // The dialog is built, run and destroyed inside the lambda, so it exists only on the GUI
    // thread; request and sheet are used by reference.
    return onGuiThread([&]() -> std::optional<print::PrintDialogAnswer> {
        PrintDialog dialog(request, sheet, printers_, parent_);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.answer();
    });
}

}  // namespace labrix::ui
