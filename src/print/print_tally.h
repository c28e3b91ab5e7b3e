#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "document/records.h"
#include "print/printer_port.h"

namespace labrix::print {

// How a print run ended, from the labels it was asked for and those that reached the printer.
enum class PrintOutcome {
    AllPrinted,      // every label asked for reached the printer
    ContentErrors,   // all printed, but some contents printed as the error marker
    PartlyPrinted,   // a failure stopped the run after some labels reached the printer
    NothingPrinted,  // a failure (or nothing to print) before any label reached the printer
    Cancelled,       // the run was stopped on request; labelsPrinted() says how far it came
};

// What one print run was asked for and what reached the printer. A print job shows no message
// of its own; whoever started the run reads here whether it printed and why not.
class PrintTally {
public:
    // Told when a print job is asked for labels and each time a document reached the printer,
    // to show progress. Called on the thread that prints.
    using Listener = std::function<void(const PrintTally&)>;
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Starts a new run: everything counted is cleared, the listener stays.
    void restart();

    // The labels a print job is asked for (without duplicated objects: copies of the sheet).
    void ask(std::int64_t labels);
    // A printer document was begun with this many copies of its sheet.
    void begin(int copies) { sheetsInOpenDocument_ = copies; }
    // Labels drawn into the printer document that is open.
    void place(std::int64_t labels) { labelsInOpenDocument_ += labels; }
    // The open document reached the printing system with its labels.
    void documentDelivered();
    // The open document was discarded with its labels.
    void documentDiscarded();
    // The last `documents` delivered documents never reached the printer after all (it lost
    // them while finishing them behind the print): they count as discarded.
    void deliveredDocumentsLost(std::size_t documents) noexcept;
    // The run stopped on request.
    void cancel() { cancelled_ = true; }
    // Keeps the first reason (UTF-8); what fails after it follows from it.
    void fail(std::string reason);
    // An object printed the error marker in place of its value.
    void contentError(document::ObjectRef ref);
    // Something doubtful about what was printed (UTF-8), kept once.
    void warn(std::string warning);

    std::int64_t labelsAsked() const { return labelsAsked_; }
    std::int64_t labelsPrinted() const { return labelsPrinted_; }
    // Sheets that reached the printer, each copy counted.
    std::int64_t sheetsPrinted() const { return sheetsPrinted_; }
    unsigned documentsDelivered() const { return documentsDelivered_; }
    unsigned documentsDiscarded() const { return documentsDiscarded_; }
    bool cancelled() const { return cancelled_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The objects that printed the error marker, each once, in the order met.
    const std::vector<document::ObjectRef>& objectsWithErrors() const { return errorObjects_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    PrintOutcome outcome() const;

private:
    struct Delivered {
        std::int64_t labels = 0;
        std::int64_t sheets = 0;
    };

    std::int64_t labelsAsked_ = 0;
    std::int64_t labelsInOpenDocument_ = 0;
    std::int64_t labelsPrinted_ = 0;
    std::int64_t sheetsInOpenDocument_ = 0;
    std::int64_t sheetsPrinted_ = 0;
    unsigned documentsDelivered_ = 0;
    unsigned documentsDiscarded_ = 0;
    bool cancelled_ = false;
    std::string failure_;
    std::vector<document::ObjectRef> errorObjects_;
    std::vector<std::string> warnings_;
    std::deque<Delivered> lastDelivered_;  // as many as a printer may yet lose, the latest last
    Listener listener_;
};

}  // namespace labrix::print
