/*
 * Prints a label once per record of its data source. printDatabaseRecords pauses the window timer,
 * opens the source when needed and hands over to printRecords. printRecords sets up the printer,
 * fixes the quantity per record, walks the records with RecordPrint and ends the printer document
 * when the walk leaves it in good order. For each record, takeRecord copies field values into the
 * texts and barcodes whose source is the database, and runPrintJob prints them. Failures and
 * warnings are recorded in a PrintTally. The start-label and chosen-record commands ask through
 * the print dialog and then follow the same path.
 */
#include "print/database_printing.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "datasource/source_kind.h"
#include "print/print_cancel.h"
#include "print/print_job.h"
#include "print/printer_document.h"
#include "print/printer_setup.h"
#include "print/sheet_placement.h"
#include "print/timer_pause.h"
#include "print/whole_number.h"
#include "evaluation/database_field.h"
#include "evaluation/object_content.h"
#include "variables/source_kind.h"

namespace labrix::print {

using document::ObjectKind;

namespace {

constexpr const char* kQuantityFieldMissing =
    "Menge in der Datenbank nicht definiert!\nEs kann nichts gedruckt werden!";

// False for a ref the document does not hold and for any kind other than text or barcode, so
// fieldOf and takeBarcodeValue are reached only with those two kinds.
bool readsDatabase(const document::LabelDocument& document, document::ObjectRef ref) {
    if (!document.contains(ref)) return false;
    if (ref.kind == ObjectKind::Text)
        return document.text(ref.index).layout.Daten == variables::kSourceDatabase;
    if (ref.kind == ObjectKind::Barcode)
        return document.barcode(ref.index).layout.Daten == variables::kSourceDatabase;
    return false;
}

const std::string& fieldOf(const document::LabelDocument& document, document::ObjectRef ref) {
    return ref.kind == ObjectKind::Text ? document.text(ref.index).strings.Datenfeld
                           : document.barcode(ref.index).strings.Datenfeld;
}

// An EAN barcode follows the length of its value: 8 characters make it "EAN 8".
void takeBarcodeValue(document::LabelDocument& document, document::ObjectRef ref,
                      std::string value) {
    document::BARZEILE& layout = document.barcode(ref.index).layout;
    // Only BarTyp 1 and 2 switch, by length: an 8-character value gives 2 and any other length
    // gives 1. Every other type keeps its own setting.
    if (layout.BarTyp == 1 || layout.BarTyp == 2) layout.BarTyp = value.size() == 8 ? 2 : 1;
    document::setObjectContent(document, ref, std::move(value));
}

// The texts and barcodes of source "Datenbank" whose field the data set has take the current
// record's values. True when any of them took one.
bool takeRecord(PrintWindow& window, datasource::DataSet& records) {
    document::LabelDocument& document = window.document;
    const std::vector<std::string>& fields = records.fieldNames();
    bool took = false;
    for (const document::ObjectRef& ref : document.order) {
        if (!readsDatabase(document, ref)) continue;
        const std::string& field = fieldOf(document, ref);
        // An object whose field the data set lacks is skipped silently; it is not counted as a
        // failure.
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) continue;
        if (ref.kind == ObjectKind::Text) {
            // The read comes before `|| took`, so every field is still read after one has
            // succeeded.
            took = variables::readDatabaseField(document, ref, records, window.evaluation) || took;
        } else if (std::optional<std::string> value = records.fieldText(field)) {
            takeBarcodeValue(document, ref, std::move(*value));
            took = true;
        }
    }
    return took;
}

// Goes to the chosen record at index or the next one that still exists.
bool gotoChosen(datasource::DataSet& records, const std::vector<datasource::Bookmark>& chosen,
                std::size_t& index) {
    // Advances index past bookmarks that gotoBookmark rejects; on false, index equals
    // chosen.size().
    for (; index < chosen.size(); ++index)
        if (records.gotoBookmark(chosen[index])) return true;
    return false;
}

// The walk over the records and the print job of each, all at the printer's resolution.
class RecordPrint {
public:
    RecordPrint(DatabaseWindow& window, datasource::DataSet& records, std::int32_t start,
                bool chosenOnly, bool quantityPerRecord)
        : window_(window),
          print_(atPrinterResolution(window.print)),
          document_(window.print.document),
          link_(document_.databaseLink),
          records_(records),
          start_(start),
          chosenOnly_(chosenOnly),
          quantityPerRecord_(quantityPerRecord) {}

    // False when a print job failed or the print was cancelled.
    bool run() {
        records_.first();
        const std::int64_t recordCount = records_.recordCount();
        std::int64_t recordNo = 1;
        std::optional<std::int32_t> passesLeft;
        // A nonzero Druckart without a record choice starts at record AbSatzDrucken and stops
        // after AnzahlSaetze passes when that is positive. For example, "5" and "3" move 4 records
        // forward, and the walk prints records 5, 6 and 7.
        if (link_.Druckart != 0 && !chosenOnly_) {
            const std::int32_t first = parseWholeNumber(link_.AbSatzDrucken).value_or(0);
            const std::optional<std::int32_t> limit = parseWholeNumber(link_.AnzahlSaetze);
            if (limit && *limit > 0) passesLeft = limit;
            recordNo = first;
            if (first > 1) records_.moveBy(first - 1);
        }
        // The same record again and again without a limit would never end: nothing is printed.
        if (link_.Druckart == 3 && !chosenOnly_ && !passesLeft) return true;
        std::size_t chosenIndex = 0;
        // When no chosen record still exists, the result is true, with nothing printed and no
        // failure.
        if (chosenOnly_ && !gotoChosen(records_, window_.choice.chosen, chosenIndex)) return true;

        // An empty source records the failure, skips the loop and still returns true.
        if (records_.eof()) print_.tally.fail("the data source has no records");
        while (!records_.eof()) {
            if (cancelRequested(print_)) {
                endCancelledRun(print_, start_);
                return false;
            }
            // With a quantity field, a record that has no whole number there is the last one read,
            // and its quantity of 0 prints no label for it.
            const bool lastRecord = quantityPerRecord_ && !takeQuantityField(recordNo);
            if (print_.order.quantity == 0) {
                // This record asks for no label.
            } else if (!takeRecord(print_, records_)) {
                print_.tally.fail(
                    "no text or barcode of the label takes a field of the data source");
            } else {
                // The next job opens a new printer document unless this one left its sheet open,
                // so successive records can share a sheet.
                const JobEnd end = runPrintJob(print_, start_, newDocument_);
                if (end == JobEnd::Aborted) return false;
                newDocument_ = end != JobEnd::SheetOpen;
            }
            if (lastRecord) break;
            if (chosenOnly_) {
                ++chosenIndex;
                if (!gotoChosen(records_, window_.choice.chosen, chosenIndex)) break;
            } else if (link_.Druckart != 3) {
                records_.next();
                ++recordNo;
            }
            // The pass count drops on every pass, including records that asked for no label or
            // failed to take a field.
            if (recordNo > recordCount) break;
            if (passesLeft && --*passesLeft == 0) break;
        }
        return true;
    }

private:
    // The record's quantity from the field named by `MengeDefinieren`; false (quantity 0, after
    // the message) when the record has no whole number there.
    bool takeQuantityField(std::int64_t recordNo) {
        // Under Druckart 2, MengeDefinieren names the record field that holds the quantity. Under
        // Druckart 1, printRecords parses it as the number itself.
        const std::optional<std::string> text = records_.fieldText(link_.MengeDefinieren);
        const std::optional<std::int32_t> quantity =
            text ? parseWholeNumber(*text) : std::nullopt;
        print_.order.quantity = quantity.value_or(0);
        // The message can appear at most once per walk, because this record ends the walk.
        if (!quantity) {
            print_.messages.show(base::MessageKind::Information, kQuantityFieldMissing,
                                 base::Buttons::Ok);
            print_.tally.fail("record " + std::to_string(recordNo) +
                              " has no whole number in the quantity field \"" +
                              base::cp1252ToUtf8(link_.MengeDefinieren) + "\"");
        }
        return quantity.has_value();
    }

    DatabaseWindow& window_;
    PrintWindow print_;
    document::LabelDocument& document_;
    const datasource::DatabaseLink& link_;
    datasource::DataSet& records_;
    std::int32_t start_;
    bool chosenOnly_;
    bool quantityPerRecord_;
    bool newDocument_ = true;
};

// When ending the open document fails, the document is aborted with the reason.
void endOpenDocument(PrintWindow& window) {
    try {
        if (window.printer.inDocument()) endPrinterDocument(window);
    } catch (const std::exception& error) {
        abortPrinterDocument(window, error.what());
    }
}

void printRecords(DatabaseWindow& window, std::int32_t start, bool chosenOnly,
                  std::int32_t quantity) {
    document::LabelDocument& document = window.print.document;
    PrinterPort& printer = window.print.printer;
    const datasource::DatabaseLink& link = document.databaseLink;
    PrintTally& tally = window.print.tally;
    try {
        // A printer that cannot be set up ends the print before the source is touched.
        setUpPrinter(document.sheetFormat, printer);
    } catch (const std::exception& error) {
        tally.fail(error.what());
        return;
    }
    // A nonzero quantity from the caller always wins. Otherwise Druckart 1 uses the number in
    // MengeDefinieren, and every other mode starts at 1, which Druckart 2 then replaces for each
    // record from its field.
    const bool quantityPerRecord = quantity == 0 && link.Druckart == 2;
    std::int32_t& perRecordQuantity = window.print.order.quantity;
    if (quantity != 0) {
        perRecordQuantity = quantity;
    } else if (link.Druckart == 1) {
        const std::optional<std::int32_t> perRecord =
            parseTypedNumber(window.print.messages, link.MengeDefinieren);
        if (!perRecord) {
            tally.fail("the quantity per record is not a whole number");
            return;
        }
        perRecordQuantity = *perRecord;
    } else {
        perRecordQuantity = 1;
    }
    datasource::DataSet* records = window.source.dataSet();
    // Null when the source is not open, for example after openSource failed or when there is no
    // database name.
    if (records == nullptr) {
        tally.fail("the data source is not open");
        return;
    }
    bool printedSoFarIsGood = false;
    try {
        printedSoFarIsGood =
            RecordPrint(window, *records, start, chosenOnly, quantityPerRecord).run();
    } catch (const datasource::DataSourceError& error) {
        // A source that fails while read ends the print; the labels so far are good.
        tally.fail(std::string("the data source failed: ") + error.what());
        // A data-source error still ends the document, so the labels already sent are printed. Any
        // other exception aborts the printer document instead.
        printedSoFarIsGood = true;
    } catch (const std::exception& error) {
        abortPrinterDocument(window.print, error.what());
    }
    // The data set's warnings reach the tally whatever way the walk ended.
    for (std::string& warning : records->warnings()) tally.warn(std::move(warning));
    // A false result from run (a cancel or an aborted job) leaves the document to those paths.
    if (printedSoFarIsGood) endOpenDocument(window.print);
}

// Failures are not shown; the tally keeps the reason.
void openSource(DatabaseWindow& window) {
    // Skips a source that is already open and a link without a database name.
    const datasource::DatabaseLink& link = window.print.document.databaseLink;
    if (window.source.isOpen() || link.databaseName.empty()) return;
    try {
        window.source.open(link);
    } catch (const std::exception& error) {
        window.print.tally.fail(std::string("cannot open the data source: ") + error.what());
    }
}

}  // namespace

void printDatabaseRecords(DatabaseWindow& window, std::int32_t start, bool chosenOnly,
                          std::int32_t quantity) {
    // The timer stays paused for the whole print, source opening included, until pause goes out of
    // scope.
    const TimerPause pause(window.timer);
    openSource(window);
    printRecords(window, start, chosenOnly, quantity);
}

void printDatabaseFromStartLabel(DatabaseWindow& window) {
    document::LabelDocument& document = window.print.document;
    // Without duplicated objects there is no dialog, and the print starts at label index 0.
    if (!anyDuplicated(document)) {
        printDatabaseRecords(window, 0, false, 0);
        return;
    }
    const std::optional<PrintDialogAnswer> answer = window.dialog.ask(
        dialogRequestFor(document.sheetFormat, true, 1, false), document.sheetFormat);
    if (!answer) return;
    // The start label is typed from 1, while the print takes an index from 0: typing 3 starts at
    // index 2. A cancelled dialog or a number that is not whole prints nothing.
    const std::optional<std::int32_t> startLabel =
        parseTypedNumber(window.print.messages, answer->startLabel);
    if (!startLabel) return;
    // Only the turn is taken from the answer here; passing a quantity of 0 leaves printRecords to
    // work the quantity out.
    window.print.order.turn = answer->turn;
    printDatabaseRecords(window, *startLabel - 1, false, 0);
}

// Returns false when the source is missing or empty, the browser is closed, the dialog is
// cancelled or a number is not whole. It returns true when the browser was confirmed, even if no
// record was marked.
bool printChosenRecords(DatabaseWindow& window) {
    document::LabelDocument& document = window.print.document;
    const TimerPause pause(window.timer);
    openSource(window);
    window.print.window.clearSelection();
    datasource::DataSet* records = window.source.dataSet();
    if (records == nullptr) return false;
    records->first();
    if (records->eof()) return false;

    datasource::RecordBrowser browser(window.source);
    // The browser starts from choice.memory, and its memory is saved back only on the paths that
    // reach the end of the function.
    browser.prepare(datasource::sourceKindOf(document.databaseLink.sourceKind),
                    window.choice.memory);
    if (!window.browser.show(browser)) return false;
    const std::vector<datasource::Bookmark> chosen = browser.markedRecords();
    if (!chosen.empty()) {
        const std::optional<PrintDialogAnswer> answer = window.dialog.ask(
            dialogRequestFor(document.sheetFormat, anyDuplicated(document), 1, true),
            document.sheetFormat);
        if (!answer) return false;
        const std::optional<std::int32_t> quantity =
            parseTypedNumber(window.print.messages, answer->quantity);
        if (!quantity) return false;
        const std::optional<std::int32_t> startLabel =
            parseTypedNumber(window.print.messages, answer->startLabel);
        if (!startLabel) return false;
        // The whole order is replaced, and the quantity is passed explicitly, so printRecords uses
        // it instead of deriving one from Druckart.
        window.print.order = {.quantity = *quantity, .turn = answer->turn};
        window.choice.chosen = chosen;
        printDatabaseRecords(window, *startLabel - 1, true, *quantity);
    }
    window.choice.memory = browser.memory();
    // After the browser and the print, every object that reads the database reloads its value from
    // the record the data set is on now.
    if (datasource::DataSet* current = window.source.dataSet())
        for (const document::ObjectRef& ref : document.order)
            if (readsDatabase(document, ref))
                variables::readDatabaseField(document, ref, *current, window.print.evaluation);
    return true;
}

}  // namespace labrix::print
