/*
 * Builds a headless print in a fixed order: the GUI application and the PDF printer's directory,
 * then the printer port, the loaded label with its printer chosen into its sheet format, and
 * finally the window and session on top. Printer names are CP-1252 inside and UTF-8 on the command
 * line.
 */
#include "cli/print_setup.h"

#include <QDir>

#include "app/setting_access.h"
#include "base/cp1252.h"
#include "cli/command.h"
#include "cli/label_loading.h"
#include "datasource/standard_drivers.h"
#include "document/label_file_printer.h"
#include "format/printer_choice.h"
#include "platform/headless_gui.h"
#include "platform/qt_settings_backend.h"
#include "print/printer_selection.h"

namespace labrix::cli {

namespace {

// The built-in PDF printer's directory: --out, else the setting, else "PDF" in the home.
std::filesystem::path pdfDirectoryOf(const PrinterOptions& options) {
    if (options.out) return *options.out;
    platform::QtSettingsBackend backend;
    app::TFormPosReg store(backend);
    const std::string setting = app::readSetting(store, app::kPdfPrinterDirectory);
    // The stored setting is CP-1252 and is converted to UTF-8 for the path.
    if (!setting.empty()) return base::cp1252ToUtf8(setting);
    return std::filesystem::path(QDir::homePath().toStdString()) / "PDF";
}

// Printers and fonts need the application before anything is loaded or printed.
std::filesystem::path pdfDirectoryOnceTheGuiRuns(const PrinterOptions& options) {
    platform::ensureGuiApplication();
    return pdfDirectoryOf(options);
}

void choosePrinter(format::SheetFormat& sheet, platform::QtPrinterPort& printers,
                   const PrinterOptions& options) {
    print::PrinterSelection selection(printers);
    // The label's stored printer is selected first, so with neither --printer nor --out it stays
    // in effect and the sheet is left as loaded.
    document::selectStoredPrinter(sheet, selection);
    std::string wanted;
    // --printer wins over --out; --out alone picks the built-in PDF printer by name.
    if (options.printer)
        wanted = base::utf8ToCp1252(*options.printer);
    else if (options.out)
        wanted = platform::QtPrinterPort::kPdfPrinterName;
    else
        return;
    const int index = print::findPrinter(printers, wanted);
    if (index < 0)
        throw CommandFailure("no printer is called \"" + base::cp1252ToUtf8(wanted) + "\"");
    printers.selectIndex(index);
    const document::PrinterIdentity chosen = printers.printer();
    // The chosen printer's identity and device mode go into the sheet format, so the session
    // prints with them.
    format::takeChosenPrinter(sheet, chosen.device, chosen.driver, chosen.port);
    sheet.DruckerDevMode = chosen.deviceMode;
}

}  // namespace

bool PrinterOptions::take(std::string_view option, const std::string& value) {
    if (option == "printer")
        printer = value;
    else if (option == "out")
        out = value;
    else
        return false;
    return true;
}

PrintSetup::PrintSetup(const std::filesystem::path& labelFile, const PrinterOptions& options)
    : printers_(pdfDirectoryOnceTheGuiRuns(options)),
      drivers_(datasource::standardDrivers()) {
    const session::SessionSettings settings = cliSessionSettings();
    session::LoadedLabel label = loadLabelFile(labelFile, settings);
    choosePrinter(label.document.sheetFormat, printers_, options);
    // The window measures texts at the resolution of the printer, so it comes after the choice.
    window_ = std::make_unique<HeadlessWindow>(printers_, labelFile.filename().string());
    session_ = std::make_unique<session::LabelSession>(
        std::move(label.document), settings, window_->ports(), drivers_);
}

std::string PrintSetup::printerName() {
    // Relies on the port having a selected printer; the index is not checked here.
    return base::cp1252ToUtf8(
        printers_.printers()[static_cast<std::size_t>(printers_.selectedIndex())].device);
}

}  // namespace labrix::cli
