#pragma once

#include <QDialog>

#include <array>

#include "format/sheet_format.h"
#include "print/print_dialog_port.h"
#include "print/print_dialog_rules.h"
#include "print/printer_port.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace labrix::ui {

class StartLabelPicture;
class TypedNumberBox;

// "Drucken ...": the printer, the quantity as single labels or whole sheets, the start label on
// the first sheet (typed, or clicked on the picture of the sheet) and the turn of the printout.
// Choosing a printer makes it the sheet format's printer at once, also when the dialog is then
// cancelled; everything else is read back after OK. The controls carry the names the rules
// give them (PrintersCB, Druckmenge, BlattMenge, StartEtikett, Drehen90, ...).
class PrintDialog final : public QDialog {
    Q_OBJECT

public:
    PrintDialog(const print::PrintDialogRequest& request, format::SheetFormat& sheet,
                print::PrinterPort& printers, QWidget* parent);

    // The controls' values now.
    print::PrintDialogChoice choice() const;
    // What the print receives after OK: the quantity in labels.
    print::PrintDialogAnswer answer() const;

private:
    void fillPrinters();
    void choosePrinter(int index);
    void showProperties();
    // The start label follows the quantity kind.
    void settle();

    print::PrintDialogRequest request_;
    format::SheetFormat& sheet_;
    print::PrinterPort& printers_;

    QComboBox* printerList_;
    QLabel* printerName_;
    QGroupBox* quantityGroup_;
    TypedNumberBox* quantity_;
    QRadioButton* singleLabels_;
    QRadioButton* sheets_;
    StartLabelPicture* picture_;
    TypedNumberBox* startLabel_;
    std::array<QRadioButton*, 4> turns_{};
};

// The print dialog as the print asks it, from whichever thread the print runs on.
class PrintDialogWindow final : public print::PrintDialogPort {
public:
    PrintDialogWindow(QWidget* parent, print::PrinterPort& printers)
        : parent_(parent), printers_(printers) {}

    std::optional<print::PrintDialogAnswer> ask(const print::PrintDialogRequest& request,
                                                format::SheetFormat& sheet) override;

private:
    QWidget* parent_;
    print::PrinterPort& printers_;
};

}  // namespace labrix::ui
