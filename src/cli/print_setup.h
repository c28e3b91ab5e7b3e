#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/headless_window.h"
#include "datasource/driver.h"
#include "platform/qt_printer_port.h"
#include "session/label_session.h"

namespace labrix::cli {

// Where a headless print goes: a printer named on the command line, or the built-in PDF
// printer writing into a directory.
struct PrinterOptions {
    std::optional<std::string> printer;  // UTF-8
    std::optional<std::filesystem::path> out;

    // Takes the option "printer" or "out" (named without its dashes); false for any other.
    bool take(std::string_view option, const std::string& value);
};

// A label's session without a display, on the printer the designer would use: the label's own
// when it is installed (else the default one), or the one named by the options, or the PDF
// printer for an output directory. Its window is captioned with the label's file name, the
// title of every printer document.
class PrintSetup {
public:
    // Throws CommandFailure when the label cannot be loaded or the named printer is missing.
    PrintSetup(const std::filesystem::path& labelFile, const PrinterOptions& options);

    session::LabelSession& session() { return *session_; }
    // The selected printer's device name, in UTF-8.
    std::string printerName();

private:
    platform::QtPrinterPort printers_;
    std::unique_ptr<HeadlessWindow> window_;
    datasource::DriverRegistry drivers_;
    std::unique_ptr<session::LabelSession> session_;
};

}  // namespace labrix::cli
