#pragma once

#include <cstdint>
#include <vector>

#include "document/label_document.h"

namespace labrix::print {

// The countdowns of the counters of one print job: for each counter that steps, how many
// labels are still to print before it changes. A batch is a run of labels in which no counter
// changes.
class CounterSlots {
public:
    // One slot per stepped counter in drawing order, each starting at its `AendernAlle`.
    explicit CounterSlots(const document::LabelDocument& document);

    // The next batch of at most remaining labels: up to the nearest counter change, which is
    // taken from every countdown (remaining itself without counters).
    std::int32_t takeBatch(std::int32_t remaining);

    // Countdown of the counter; the counter must have a slot.
    std::int32_t countdown(document::ObjectRef ref) const;
    // A counter whose run ended starts its next run of `AendernAlle` labels.
    void restartIfRunEnded(document::ObjectRef ref);

private:
    struct Slot {
        document::ObjectRef ref;
        std::int32_t changeEvery = 0;
        std::int32_t countdown = 0;
    };
    Slot& slotOf(document::ObjectRef ref);
    const Slot& slotOf(document::ObjectRef ref) const;

    std::vector<Slot> slots_;
};

}  // namespace labrix::print
