#include "print/automatic_printing.h"

#include <exception>
#include <string>

#include "datasource/file_table.h"
#include "datasource/source_kind.h"
#include "datasource/value_text.h"
#include "format/fixed_text.h"
#include "print/database_printing.h"
#include "print/printer_description.h"
#include "print/printer_document.h"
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

bool printedCompletely(const PrintTally& tally) {
    const PrintOutcome outcome = tally.outcome();
    return tally.labelsPrinted() > 0 &&
           (outcome == PrintOutcome::AllPrinted || outcome == PrintOutcome::ContentErrors);
}

// Stops at the first printer that did not get every label, so that no printer prints a file
// that will be set aside and printed again later.
// The records on the sheet's printer, up to their arrival there: a printer may finish
// documents behind the print, and the data file counts as printed only once they are through.
void printRecordsThrough(DatabaseWindow& window) {
    printDatabaseRecords(window, 0, false, 0);
    settlePrinterDocuments(window.print);
}

void printOnDescribedPrinters(DatabaseWindow& window, FileSystemPort& files) {
    format::SheetFormat& sheet = window.print.document.sheetFormat;
    const std::vector<fs::path> descriptions =
        printerDescriptionFiles(files, window.print.evaluation.globalDirectory);
    if (descriptions.empty()) {
        printRecordsThrough(window);
        return;
    }
    for (const fs::path& file : descriptions) {
        const std::optional<std::string> text = files.read(file);
        if (!text) continue;
        const PrinterDescription printer = parsePrinterDescription(*text);
        format::setFixedText(sheet.DruckerName, printer.device);
        format::setFixedText(sheet.DruckerTreiber, printer.driver);
        selectSheetPrinter(sheet, window.print.printer);
        printRecordsThrough(window);
        if (!printedCompletely(window.print.tally)) return;
    }
}

void renamePrinted(FileSystemPort& files, PendingRename& rename, const fs::path& dataFile) {
    const fs::path printed = printedFileName(dataFile);
    try {
        files.remove(printed);
        files.rename(dataFile, printed);
    } catch (const std::exception&) {
        rename = {true, dataFile, printed};
    }
}

// Moves the file out of the watch's way without replacing anything.
void setAside(FileSystemPort& files, DataFileWatch& watch, const FileStamp& stamp,
              AutomaticPrint& tick) {
    tick.result = AutomaticPrint::Result::SetAside;
    constexpr unsigned kMostAttempts = 1000;
    try {
        for (unsigned attempt = 1; attempt <= kMostAttempts; ++attempt) {
            const fs::path target = setAsideFileName(tick.dataFile, attempt);
            if (files.renameIfFree(tick.dataFile, target)) {
                tick.setAsideAs = target;
                watch.lastSeen.reset();
                return;
            }
        }
    } catch (const std::exception&) {
        // It stays where it is, and is not printed again as long as it does not change.
    }
    watch.refused = stamp;
}

}  // namespace

bool wantsAutomaticPrinting(const datasource::DatabaseLink& link) {
    return link.DatenAutomatisch && link.Druckart > 0;
}

std::optional<fs::path> dataFilePath(const datasource::DatabaseLink& link) {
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

fs::path printedFileName(const fs::path& dataFile) {
    std::string name = dataFile.filename().string();
    // One character, which in a UTF-8 name may be several bytes.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
        name.pop_back();
    if (!name.empty()) name.pop_back();
    return dataFile.parent_path() / (name + "~");
}

fs::path setAsideFileName(const fs::path& dataFile, unsigned attempt) {
    std::string name = dataFile.filename().string() + ".failed";
    if (attempt > 1) name += "." + std::to_string(attempt);
    return dataFile.parent_path() / name;
}

AutomaticPrint automaticPrintTick(DatabaseWindow& window, FileSystemPort& files,
                                  PendingRename& rename, DataFileWatch& watch) {
    AutomaticPrint tick;
    window.source.close();
    if (rename.pending && tryRename(files, rename.from, rename.to)) rename.pending = false;

    const std::optional<fs::path> dataFile = dataFilePath(window.print.document.databaseLink);
    if (!dataFile) return tick;
    tick.dataFile = *dataFile;
    const std::optional<FileStamp> stamp = files.stamp(*dataFile);
    if (!stamp) {
        watch = {};
        return tick;
    }
    // Printed already: only its rename is outstanding.
    if (rename.pending && rename.from == *dataFile) return tick;
    if (stamp == watch.refused) return tick;
    // A writer that does not rename its file into place may still be writing it.
    if (stamp != watch.lastSeen) {
        watch.lastSeen = stamp;
        tick.result = AutomaticPrint::Result::Settling;
        return tick;
    }

    const TimerPause pause(window.timer);
    PrintTally& tally = window.print.tally;
    tally.restart();
    if (stamp->size == 0) {
        tick.reason = "the file is empty";
    } else {
        try {
            printOnDescribedPrinters(window, files);
        } catch (const std::exception& error) {
            tally.fail(error.what());
        }
        if (printedCompletely(tally)) {
            renamePrinted(files, rename, *dataFile);
            watch.lastSeen.reset();
            tick.result = AutomaticPrint::Result::Printed;
        } else {
            tick.reason = tally.failed() ? tally.failure() : "nothing was printed";
        }
    }
    tick.tally = tally;
    if (tick.result != AutomaticPrint::Result::Printed) setAside(files, watch, *stamp, tick);
    return tick;
}

}  // namespace labrix::print
