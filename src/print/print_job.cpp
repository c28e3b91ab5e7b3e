/*
 * Prints a label document as one print job. runPrintJob evaluates dependent values, then a Job
 * works on a copy of the window at printer resolution and loops in batches until the ordered
 * quantity is placed. Each pass draws every object once. Duplicated objects are spread over sheet
 * positions and report an overflow when the sheet fills; the overflow ends the printer document
 * and carries the rest onto a new sheet. CounterSlots hands out the batches and countdowns. The
 * caller's start position is shared by reference and moves as labels are placed, and any exception
 * aborts the printer document.
 */
#include "print/print_job.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "document/geometry.h"
#include "format/sheet_layout.h"
#include "print/counter_slots.h"
#include "print/print_cancel.h"
#include "print/printer_document.h"
#include "print/sheet_placement.h"
#include "evaluation/counter_protocol.h"
#include "evaluation/evaluate_dependents.h"

namespace labrix::print {

using document::ObjectKind;

namespace {

// Each drawable kind reads its own NichtDrucken flag; for shapes the flag sits on the object
// itself rather than in a layout.
bool isHidden(const document::LabelDocument& document, document::ObjectRef ref) {
    switch (ref.kind) {
        case ObjectKind::Text: return document.text(ref.index).layout.NichtDrucken != 0;
        case ObjectKind::Barcode: return document.barcode(ref.index).layout.NichtDrucken != 0;
        case ObjectKind::Graphic: return document.graphic(ref.index).layout.NichtDrucken != 0;
        case ObjectKind::Shape: return document.shape(ref.index).NichtDrucken != 0;
        case ObjectKind::Frame: break;
    }
    return true;  // format frames are never printed
}

bool isCounter(const document::LabelDocument& document, document::ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) return document.text(ref.index).layout.Daten == 1;
    if (ref.kind == ObjectKind::Barcode) return document.barcode(ref.index).layout.Daten == 1;
    return false;
}

class Job {
public:
    // window_ is a copy whose order and resolution changes stay inside the job, while document_ is
    // bound to the caller's document, so counter steps and evaluations remain after the job.
    Job(const PrintWindow& window, std::int32_t& start, bool newDocument)
        : window_(atPrinterResolution(window)),
          document_(window.document),
          start_(start),
          newDocument_(newDocument),
          slots_(document_) {}

    JobEnd run() {
        const std::int64_t positions = format::labelCount(document_.sheetFormat);
        // Positions are used as a divisor below, so a sheet without positions fails here before
        // any modulo by zero.
        if (duplicated_ && positions < 1)
            throw std::runtime_error("the sheet has no label position");
        // A new sheet never starts behind its last label: the start counts on from its first.
        if (duplicated_ && newDocument_ && start_ >= positions)
            start_ = static_cast<std::int32_t>(start_ % positions);
        std::int32_t remaining = window_.order.quantity;
        window_.tally.ask(remaining);
        while (remaining > 0) {
            if (cancelRequested(window_)) {
                endCancelledRun(window_, start_);
                return JobEnd::Aborted;
            }
            // A new batch is taken only when the last pass did not overflow; after an overflow,
            // batch_ already holds the labels carried over.
            if (overflow_ <= 0) batch_ = slots_.takeBatch(remaining);
            // The count passed is 1 for a sheet with positions and the batch for a single sheet
            // image.
            if (overflow_ > 0 || newDocument_)
                beginPrinterDocument(window_, duplicated_ ? 1 : batch_);
            variables::evaluateDependents(document_, std::nullopt, window_.evaluation);
            printPass();
            // Only labels that fitted are counted: batch 10 with 4 overflowing counts 6.
            window_.tally.place(duplicated_ ? batch_ - overflow_ : batch_);
            newDocument_ = false;
            if (overflow_ == 0) {
                remaining -= batch_;
            } else {
                // The sheet is full: the rest of this batch goes on the next sheet.
                endPrinterDocument(window_);
                // With remaining 10, batch 10 and overflow 4, remaining becomes 4 and the next
                // sheet gets a batch of 4.
                remaining += overflow_ - batch_;
                batch_ = overflow_;
                newDocument_ = true;
            }
            if (!duplicated_) {
                // Every pass was one sheet image printed batch times.
                endPrinterDocument(window_);
                newDocument_ = true;
            }
        }
        // SheetOpen means positions on the current sheet are still free and the document has not
        // been ended.
        return window_.printer.inDocument() ? JobEnd::SheetOpen : JobEnd::SheetEnded;
    }

private:
    // Draws every object once for the current batch. Duplicated objects all start from the
    // position the pass began at.
    void printPass() {
        // Captured before drawing because each place call moves start_; without it, each later
        // duplicated object would begin where the one before it ended.
        const std::int32_t passStart = start_;
        for (const document::ObjectRef& ref : document_.order) {
            if (!document_.contains(ref)) continue;
            if (isCounter(document_, ref)) {
                // A counter that is not stepped is neither drawn nor placed.
                if (variables::isSteppedCounter(document_, ref)) printCounter(ref, passStart);
                continue;
            }
            if (isHidden(document_, ref)) continue;
            if (document::isDuplicated(document_, ref)) {
                place(ref, 0, passStart);
            } else if (newDocument_ || ref.kind == ObjectKind::Graphic ||
                       ref.kind == ObjectKind::Shape) {
                drawOnPrinter(window_, ref);
            }
        }
    }

    void printCounter(document::ObjectRef ref, std::int32_t passStart) {
        const std::int32_t countdown = slots_.countdown(ref);
        if (document::isDuplicated(document_, ref)) {
            // A hidden duplicated counter is not placed, so it does not step in this pass.
            if (!isHidden(document_, ref)) place(ref, countdown + batch_, passStart);
        } else {
            // The sheet image is drawn once per document; the counter steps with the batch,
            // by the countdown its last label would have.
            stepOnce(ref, countdown + 1, newDocument_ && !isHidden(document_, ref));
        }
        // The slot is restarted only when the batch fitted; after an overflow the counter goes on
        // with the same slot on the next sheet.
        if (overflow_ == 0) slots_.restartIfRunEnded(ref);
    }

    void stepOnce(document::ObjectRef ref, std::int32_t countdown, bool draw) {
        const std::optional<variables::CounterLabel> label = variables::beginCounterLabel(
            document_, ref, countdown, window_.evaluation.globalDirectory);
        // The exception ends the job; runPrintJob turns it into an aborted printer document.
        if (!label) throw CounterValueError("counter content is not a whole number");
        if (draw) drawOnPrinter(window_, ref);
        variables::evaluateDependents(document_, ref, window_.evaluation);
        variables::finishCounterLabel(document_, *label);
    }

    void place(document::ObjectRef ref, std::int32_t countdown, std::int32_t passStart) {
        std::int32_t start = passStart;
        // placeObjectOnSheet moves the local copy, and start_ takes it over, so the last
        // duplicated object of a pass sets where the next pass begins.
        overflow_ = placeObjectOnSheet(window_, ref, countdown, batch_, start);
        start_ = start;
    }

    PrintWindow window_;
    document::LabelDocument& document_;
    std::int32_t& start_;
    bool newDocument_;
    CounterSlots slots_;
    bool duplicated_ = anyDuplicated(window_.document);
    std::int32_t batch_ = 0;
    std::int32_t overflow_ = 0;
};

}  // namespace

PrintWindow atPrinterResolution(const PrintWindow& window) {
    // Only resolutions change: both the order and the evaluation take the printer's horizontal
    // pixels per inch.
    PrintWindow printing = window;
    printing.order.pixelsPerInch = window.printer.pixelsPerInchX();
    printing.evaluation.pixelsPerInch = printing.order.pixelsPerInch;
    return printing;
}

JobEnd runPrintJob(PrintWindow& window, std::int32_t& start, bool newDocument) {
    try {
        // The snapshot is taken before this job's evaluations and steps change anything.
        if (window.cancel != nullptr) window.cancel->noteStart(window.document);
        for (const document::ObjectRef& ref : window.document.order)
            if (window.document.contains(ref))
                variables::evaluateDependents(window.document, ref, window.evaluation);
        return Job(window, start, newDocument).run();
    } catch (const std::exception& error) {
        // Every failure, whether a counter error, a sheet without positions or a printer error,
        // aborts the open document with its message and gives Aborted instead of throwing.
        abortPrinterDocument(window, error.what());
        return JobEnd::Aborted;
    }
}

}  // namespace labrix::print
