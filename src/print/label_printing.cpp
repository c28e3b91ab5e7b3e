/*
 * Runs the plain "Drucken" print. With the dialog, it asks for the quantity, start position and
 * turn and converts the typed texts. It then stores quantity and turn in the window's order and
 * runs one print job from the start position. printFrom wraps the job with printer setup, closes a
 * sheet the job left open and turns any exception into an aborted printer document. printLabelsAt
 * derives the next start position from the position the job reached.
 */
#include "print/label_printing.h"

#include <exception>
#include <optional>

#include "print/print_job.h"
#include "print/printer_document.h"
#include "print/printer_setup.h"
#include "print/sheet_placement.h"
#include "print/whole_number.h"

namespace labrix::print {
namespace {

// Sets the printer up and runs the job; the last sheet is ended when the job left it open.
void printFrom(PrintWindow& window, std::int32_t& start) {
    try {
        // Setup comes before the job, so a setup failure ends in the same abort path as a failing
        // job.
        setUpPrinter(window.document.sheetFormat, window.printer);
        // newDocument is true, so each call begins a fresh printer document; the job advances
        // start through the reference.
        if (runPrintJob(window, start, true) == JobEnd::SheetOpen) endPrinterDocument(window);
    } catch (const std::exception& error) {
        // Printing failures end the print without a message of their own; the tally has them.
        abortPrinterDocument(window, error.what());
    }
}

}  // namespace

PrintDialogRequest dialogRequestFor(const format::SheetFormat& sheet, bool duplicated,
                                    std::int32_t quantity, bool showQuantity) {
    PrintDialogRequest request;
    request.quantity = quantity;
    request.showQuantity = showQuantity;
    // Without duplicated objects the request keeps its 1 by 1 default, so the dialog offers no
    // label positions.
    if (duplicated) {
        request.columns = sheet.AnzahlEtikettenNeben;
        request.rows = sheet.AnzahlEtikettenUeber;
    }
    return request;
}

void printLabels(PrintWindow& window, PrintDialogPort& dialog, bool withDialog,
                 std::int32_t quantity) {
    document::LabelDocument& document = window.document;
    std::int32_t start = 0;
    std::int32_t turn = 0;
    if (withDialog) {
        const std::optional<PrintDialogAnswer> answer = dialog.ask(
            dialogRequestFor(document.sheetFormat, anyDuplicated(document), quantity, true),
            document.sheetFormat);
        if (!answer) return;
        // parseTypedNumber is given the window's messages; when a conversion fails, nothing is
        // printed.
        const std::optional<std::int32_t> typedQuantity =
            parseTypedNumber(window.messages, answer->quantity);
        if (!typedQuantity) return;
        const std::optional<std::int32_t> startLabel =
            parseTypedNumber(window.messages, answer->startLabel);
        if (!startLabel) return;
        quantity = *typedQuantity;
        // The dialog's start label is 1-based and the job's position is 0-based: a typed 3 starts
        // at position 2.
        start = *startLabel - 1;
        turn = answer->turn;
    }
    printLabelsAt(window, quantity, start, turn);
}

std::int32_t printLabelsAt(PrintWindow& window, std::int32_t quantity, std::int32_t start,
                           std::int32_t turn) {
    window.order = {.quantity = quantity, .turn = turn};
    printFrom(window, start);
    // start now holds where the job stopped, not the value the caller passed.
    return nextStartPosition(window.document.sheetFormat, start);
}

}  // namespace labrix::print
