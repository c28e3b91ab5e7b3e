#include <QDir>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/setting_access.h"
#include "base/cp1252.h"
#include "cli/command.h"
#include "cli/option_arguments.h"
#include "cli/headless_print_window.h"
#include "cli/label_loading.h"
#include "document/label_file_printer.h"
#include "format/printer_choice.h"
#include "platform/headless_gui.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_settings_backend.h"
#include "print/database_printing.h"
#include "print/label_printing.h"
#include "print/printer_selection.h"

namespace labrix::cli {

namespace {

struct PrintOptions {
    std::filesystem::path label;
    std::optional<std::string> printer;  // UTF-8
    std::optional<std::int32_t> quantity;  // database: the label's own quantity per record
    std::int32_t start = 0;
    std::int32_t turn = 0;
    bool database = false;
    std::optional<std::filesystem::path> out;
};


PrintOptions optionsOf(Arguments arguments) {
    if (arguments.empty() || arguments[0].rfind("--", 0) == 0) throw UsageError();
    PrintOptions options;
    options.label = arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--database") {
            options.database = true;
            continue;
        }
        if (i + 1 >= arguments.size()) throw UsageError();
        const std::string& value = arguments[++i];
        if (name == "--printer")
            options.printer = value;
        else if (name == "--quantity")
            options.quantity = wholeNumberArgument(value, 0, 1'000'000'000, "the quantity");
        else if (name == "--start")
            options.start = wholeNumberArgument(value, 0, 1'000'000, "the start position");
        else if (name == "--turn")
            options.turn = wholeNumberArgument(value, 0, 3, "the turn");
        else if (name == "--out")
            options.out = value;
        else
            throw UsageError();
    }
    return options;
}

// The built-in PDF printer's directory: --out, else the setting, else "PDF" in the home.
std::filesystem::path pdfDirectoryOf(const PrintOptions& options) {
    if (options.out) return *options.out;
    platform::QtSettingsBackend backend;
    app::TFormPosReg store(backend);
    const std::string setting = app::readSetting(store, app::kPdfPrinterDirectory);
    if (!setting.empty()) return base::cp1252ToUtf8(setting);
    return std::filesystem::path(QDir::homePath().toStdString()) / "PDF";
}

std::filesystem::path globalDirectoryFromEnvironment() {
    const char* directory = std::getenv("LABRIX_GLOBAL_DIR");
    return directory != nullptr ? std::filesystem::path(directory) : std::filesystem::path();
}

// The printer as the designer would print: the label's own when it is installed (else the
// default one), or the one named on the command line, or the PDF printer for --out.
void choosePrinter(format::SheetFormat& sheet, platform::QtPrinterPort& printers,
                   const PrintOptions& options) {
    print::PrinterSelection selection(printers);
    document::selectStoredPrinter(sheet, selection);
    std::string wanted;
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
    format::takeChosenPrinter(sheet, chosen.device, chosen.driver, chosen.port);
    sheet.DruckerDevMode = chosen.deviceMode;
}

}  // namespace

// Prints a label as the automation server's print call does (or its database), headless, and
// says where it went. Fails when a printer document had to be discarded.
int runPrint(Arguments arguments) {
    const PrintOptions options = optionsOf(arguments);
    platform::ensureGuiApplication();
    LoadedLabel label = loadLabelFile(options.label);
    document::LabelDocument& document = label.document;
    platform::QtPrinterPort printers(pdfDirectoryOf(options));
    choosePrinter(document.sheetFormat, printers, options);

    HeadlessPrintWindow window(document, printers, options.label.filename().string(),
                               globalDirectoryFromEnvironment());
    std::int32_t next = 0;
    if (options.database) {
        document.printTurn = options.turn;
        print::PrintDatabaseRecords(window.databaseWindow(), options.start, false,
                                    options.quantity.value_or(0));
    } else {
        next = print::PrintLabelsAt(window.printWindow(), options.quantity.value_or(1),
                                    options.start, options.turn);
    }
    const std::string printer =
        printers.printers()[static_cast<std::size_t>(printers.selectedIndex())].device;
    if (printers.discardedDocuments() > 0)
        throw CommandFailure("printing failed; " + std::to_string(printers.discardedDocuments()) +
                             " printer document(s) discarded on " + base::cp1252ToUtf8(printer));
    std::printf("%u printer document(s) on %s\n", printers.deliveredDocuments(),
                base::cp1252ToUtf8(printer).c_str());
    if (!options.database) std::printf("next start position: %d\n", next);
    return 0;
}

}  // namespace labrix::cli
