#include "print/automatic_printing.h"

#include <exception>
#include <string>

#include "datasource/file_table.h"
#include "datasource/source_kind.h"
#include "datasource/value_text.h"
#include "format/fixed_text.h"
#include "print/database_printing.h"
#include "print/printer_description.h"
#include "print/printer_selection.h"
#include "print/timer_pause.h"

namespace labrix::print {
namespace {

namespace fs = std::filesystem;
using datasource::SourceKind;

bool tryRename(FileSystemPort& files, const fs::path& from, const fs::path& to) {
    try {
        files.rename(from, to);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void printOnDescribedPrinters(DatabaseWindow& window, FileSystemPort& files) {
    format::SheetFormat& sheet = window.print.document.sheetFormat;
    const std::vector<fs::path> descriptions =
        PrinterDescriptionFiles(files, window.print.evaluation.globalDirectory);
    if (descriptions.empty()) {
        PrintDatabaseRecords(window, 0, false, 0);
        return;
    }
    for (const fs::path& file : descriptions) {
        const std::optional<std::string> text = files.read(file);
        if (!text) continue;
        const PrinterDescription printer = ParsePrinterDescription(*text);
        format::setFixedText(sheet.DruckerName, printer.device);
        format::setFixedText(sheet.DruckerTreiber, printer.driver);
        selectSheetPrinter(sheet, window.print.printer);
        PrintDatabaseRecords(window, 0, false, 0);
    }
}

}  // namespace

bool WantsAutomaticPrinting(const datasource::DatabaseLink& link) {
    return link.DatenAutomatisch && link.Druckart > 0;
}

std::optional<fs::path> DataFilePath(const datasource::DatabaseLink& link) {
    if (link.databaseName.empty()) return std::nullopt;
    switch (datasource::sourceKindOf(link.sourceKind)) {
        case SourceKind::FileTable: return datasource::fileTablePath(link);
        case SourceKind::SqliteSql:
        case SourceKind::SqliteTable:
        case SourceKind::AccessTable:
        case SourceKind::AccessSql:
        case SourceKind::ExcelTable: return datasource::filePathOf(link.databaseName);
        default: return std::nullopt;
    }
}

fs::path PrintedFileName(const fs::path& dataFile) {
    std::string name = dataFile.filename().string();
    // One character, which in a UTF-8 name may be several bytes.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
        name.pop_back();
    if (!name.empty()) name.pop_back();
    return dataFile.parent_path() / (name + "~");
}

void TimerTimer(DatabaseWindow& window, FileSystemPort& files, PendingRename& rename) {
    window.source.close();
    if (rename.pending && tryRename(files, rename.from, rename.to)) rename.pending = false;

    const std::optional<fs::path> dataFile = DataFilePath(window.print.document.databaseLink);
    if (!dataFile || !files.isFile(*dataFile)) return;
    // Printed already: only its rename is outstanding.
    if (rename.pending && rename.from == *dataFile) return;

    const TimerPause pause(window.timer);
    try {
        window.source.openLink(window.print.document.databaseLink);
        printOnDescribedPrinters(window, files);
        const fs::path printed = PrintedFileName(*dataFile);
        try {
            files.remove(printed);
            files.rename(*dataFile, printed);
        } catch (const std::exception&) {
            rename = {true, *dataFile, printed};
        }
    } catch (const std::exception&) {
        // Automatic printing shows no message; the next tick looks again.
    }
}

}  // namespace labrix::print
