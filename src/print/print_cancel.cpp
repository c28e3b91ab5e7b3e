/*
 * Keeps the text of each stepped counter so that a cancelled print can roll the counters back, and
 * ends cancelled runs. noteStart takes one snapshot per run. noteDelivered replaces the snapshot
 * whenever a document reaches the printer. endCancelledRun sends or discards the open document,
 * then restores the counters from the last snapshot.
 */
#include "print/print_cancel.h"

#include <exception>

#include "document/object_content.h"
#include "evaluation/counter_protocol.h"
#include "format/sheet_layout.h"
#include "print/print_window.h"
#include "print/printer_document.h"
#include "print/sheet_placement.h"

namespace labrix::print {

void PrintCancel::noteStart(const document::LabelDocument& document) {
    // Only the first job of a run takes a snapshot; later jobs would record counters already
    // advanced by labels that were never delivered.
    if (started_) return;
    started_ = true;
    noteDelivered(document);
}

void PrintCancel::noteDelivered(const document::LabelDocument& document) {
    // The old snapshot is dropped as a whole, so a counter that is no longer stepped is not
    // restored.
    counters_.clear();
    for (const document::ObjectRef& ref : document.order)
        if (variables::isSteppedCounter(document, ref))
            counters_.emplace_back(ref, document::objectContent(document, ref));
}

void PrintCancel::restoreCounters(document::LabelDocument& document) const {
    for (const auto& [ref, content] : counters_)
        if (document.contains(ref)) document::setObjectContent(document, ref, content);
}

bool cancelRequested(const PrintWindow& window) {
    return window.cancel != nullptr && window.cancel->requested();
}

void endCancelledRun(PrintWindow& window, std::int32_t start) noexcept {
    // The sheet counts as full only when objects are duplicated and start has reached the label
    // count: on a sheet of 24 labels, start 24 is full and start 23 is not.
    const bool sheetFull =
        anyDuplicated(window.document) && start >= format::labelCount(window.document.sheetFormat);
    if (sheetFull && window.printer.inDocument()) {
        try {
            endPrinterDocument(window);
        } catch (const std::exception&) {
            // The printer discarded it; the tally has the reason.
        }
    }
    // Reached when the sheet had room left, or when the document is still open after the attempt
    // to end it.
    if (window.printer.inDocument()) {
        window.printer.abortDocument();
        window.tally.documentDiscarded();
    }
    window.tally.cancel();
    try {
        if (window.cancel != nullptr) window.cancel->restoreCounters(window.document);
    } catch (...) {
        // Without memory for a counter's text it keeps the value it reached.
    }
}

}  // namespace labrix::print
