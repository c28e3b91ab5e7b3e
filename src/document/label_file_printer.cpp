/*
 * Reads the printer the sheet stores from its fixed text fields, selects it when it is installed
 * and the default one otherwise, then writes back the device, driver, port and device mode that
 * the selected printer reports.
 */
#include "document/label_file_printer.h"

#include "format/fixed_text.h"

namespace labrix::document {

void selectStoredPrinter(format::SheetFormat& sheet, PrinterSelectionPort& printers) {
    const PrinterIdentity stored{std::string(format::fixedText(sheet.DruckerName)),
                                 std::string(format::fixedText(sheet.DruckerTreiber)),
                                 std::string(format::fixedText(sheet.DruckerPort)), sheet.DruckerDevMode};
    if (printers.isInstalled(stored.device)) {
        printers.select(stored.device);
    } else {
        printers.selectDefault();
    }
    // Called after selecting, so the report describes the printer just chosen, which can replace
    // the stored names.
    const PrinterIdentity selected = printers.apply(stored);
    format::setFixedText(sheet.DruckerName, selected.device);
    format::setFixedText(sheet.DruckerTreiber, selected.driver);
    format::setFixedText(sheet.DruckerPort, selected.port);
    sheet.DruckerDevMode = selected.deviceMode;
}

}  // namespace labrix::document
