#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/sheet_format.h"

namespace labrix::document {

// A printer as a sheet format names it.
struct PrinterIdentity {
    std::string device;
    std::string driver;
    std::string port;
    std::int32_t deviceMode = 0;  // run-time handle of the device mode
};

// The printer selection of the document being loaded. The label file names a printer; the
// document prints on an installed one.
class PrinterSelectionPort {
public:
    virtual ~PrinterSelectionPort() = default;
    // Exact, case-sensitive comparison with the installed printers' names.
    virtual bool isInstalled(std::string_view device) const = 0;
    // Makes an installed printer the selected one (nothing to do when it already is).
    virtual void select(std::string_view device) = 0;
    virtual void selectDefault() = 0;
    // Hands the stored device, driver and port to the selected printer with a fresh device mode
    // and returns what the selected printer then reports.
    virtual PrinterIdentity apply(const PrinterIdentity& stored) = 0;
};

// Selects the sheet format's printer, or the default one when it is not installed, and writes
// back what the selected printer reports (names cut to their fields).
void selectStoredPrinter(format::SheetFormat& sheet, PrinterSelectionPort& printers);

}  // namespace labrix::document
