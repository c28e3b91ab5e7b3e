#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/label_document.h"

namespace labrix::print {

struct PrintWindow;

// Stops a print run from another thread, one request per run. The run looks at the request
// before each pass of its print jobs and before each record of a database print. A cancelled
// run discards the printer document it has open, so that no part of it reaches the printer, and
// gives its counters back the values they had after the last label that did reach it: the next
// print goes on from there, neither skipping a number nor printing one twice. (A counter kept
// in a global variable file keeps what it took there: another program may print the next value
// already.)
class PrintCancel {
public:
    // From any thread.
    void request() noexcept { requested_.store(true, std::memory_order_relaxed); }
    bool requested() const noexcept { return requested_.load(std::memory_order_relaxed); }

    // On the print's thread. Every print job of the run calls noteStart as it starts; the first
    // call keeps the counters' values. noteDelivered keeps them again when a document reached
    // the printer; restoreCounters gives the counters the values kept last.
    void noteStart(const document::LabelDocument& document);
    void noteDelivered(const document::LabelDocument& document);
    void restoreCounters(document::LabelDocument& document) const;

private:
    std::atomic<bool> requested_{false};
    bool started_ = false;
    std::vector<std::pair<document::ObjectRef, std::string>> counters_;
};

// Whether the window's print run was asked to stop.
bool cancelRequested(const PrintWindow& window);
// Ends the window's cancelled run with start label positions of its sheet used: an open
// document whose sheet is full still goes to the printer, one with room left is discarded; the
// counters go back to the last delivered document and the tally notes the cancel.
void endCancelledRun(PrintWindow& window, std::int32_t start) noexcept;

}  // namespace labrix::print
