/*
 * Moves a printer between the sheet format's fixed-text printer fields and the printer object: it
 * finds an installed printer by device name, selects it, and after each change stores back into
 * the sheet what the printer object reports, device mode handle included.
 */
#include "print/printer_selection.h"

#include <string>
#include <vector>

#include "format/fixed_text.h"

namespace labrix::print {

document::PrinterIdentity sheetPrinter(const format::SheetFormat& sheet) {
    return {std::string(format::fixedText(sheet.DruckerName)),
            std::string(format::fixedText(sheet.DruckerTreiber)),
            std::string(format::fixedText(sheet.DruckerPort)), sheet.DruckerDevMode};
}

void setSheetPrinter(format::SheetFormat& sheet, const document::PrinterIdentity& printer) {
    format::setFixedText(sheet.DruckerName, printer.device);
    format::setFixedText(sheet.DruckerTreiber, printer.driver);
    format::setFixedText(sheet.DruckerPort, printer.port);
    sheet.DruckerDevMode = printer.deviceMode;
}

void chooseListedPrinter(format::SheetFormat& sheet, PrinterPort& printers, int index) {
    printers.selectIndex(index);
    // The printer's own names and mode are handed back so it is set as a whole, and the sheet
    // takes what it reports after that.
    const document::PrinterIdentity chosen = printers.printer();
    printers.setPrinter(chosen);
    setSheetPrinter(sheet, printers.printer());
}

int findPrinter(PrinterPort& printers, std::string_view device) {
    const std::vector<PrinterName> names = printers.printers();
    // Reads the list again on each call and compares device names exactly, case included.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].device == device) return static_cast<int>(i);
    return -1;
}

bool PrinterSelection::isInstalled(std::string_view device) const {
    return findPrinter(printers_, device) >= 0;
}

void PrinterSelection::select(std::string_view device) {
    const int index = findPrinter(printers_, device);
    // An unknown name or the printer already selected leaves the selection untouched.
    if (index >= 0 && index != printers_.selectedIndex()) printers_.selectIndex(index);
}

void PrinterSelection::selectDefault() {
    const int index = printers_.defaultIndex();
    if (index >= 0) printers_.selectIndex(index);
}

document::PrinterIdentity PrinterSelection::apply(const document::PrinterIdentity& stored) {
    // Handle 0 makes the printer take its own default mode instead of the stored one.
    printers_.setPrinter({stored.device, stored.driver, stored.port, 0});
    return printers_.printer();
}

void selectSheetPrinter(format::SheetFormat& sheet, PrinterPort& printers) {
    const std::string_view wanted = format::fixedText(sheet.DruckerName);
    // Same name as the selected printer: nothing changes, DruckerDevMode included.
    if (wanted == printers.printer().device) return;
    const int index = findPrinter(printers, wanted);
    if (index >= 0) {
        printers.selectIndex(index);
        setSheetPrinter(sheet, printers.printer());
    }
    document::PrinterIdentity named = sheetPrinter(sheet);
    named.deviceMode = 0;
    printers.setPrinter(named);
    setSheetPrinter(sheet, printers.printer());
}

}  // namespace labrix::print
