#pragma once

#include <string_view>

#include "document/label_file_printer.h"
#include "format/sheet_format.h"
#include "print/printer_port.h"

namespace labrix::print {

// The printer object seen as the printer selection a label file is loaded with.
class PrinterSelection final : public document::PrinterSelectionPort {
public:
    explicit PrinterSelection(PrinterPort& printers) : printers_(printers) {}

    bool isInstalled(std::string_view device) const override;
    void select(std::string_view device) override;
    void selectDefault() override;
    document::PrinterIdentity apply(const document::PrinterIdentity& stored) override;

private:
    PrinterPort& printers_;
};

// Position of the first installed printer with exactly this device name; -1 when there is none.
int findPrinter(PrinterPort& printers, std::string_view device);

// The printer the sheet format names, with the handle of its device mode.
document::PrinterIdentity sheetPrinter(const format::SheetFormat& sheet);
// The sheet format names the printer (names cut to their fields).
void setSheetPrinter(format::SheetFormat& sheet, const document::PrinterIdentity& printer);

// The print dialog's choice of a printer by its position in the printer list: it becomes the
// selected printer, is handed its own names and device mode back, and the sheet format names
// it with what it then reports.
void chooseListedPrinter(format::SheetFormat& sheet, PrinterPort& printers, int index);

// Makes the sheet format's printer the selected one when its name differs from the selected
// printer's: selects the first printer of that name, takes its names, hands them back without a
// device mode and takes them again, so DruckerDevMode is that printer's own. A name that is not
// installed is handed over unchanged; what the printer object then reports is kept.
void selectSheetPrinter(format::SheetFormat& sheet, PrinterPort& printers);

}  // namespace labrix::print
