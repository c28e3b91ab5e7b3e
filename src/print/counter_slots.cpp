/*
 * Keeps one countdown per stepped counter of a label document, so that a print job can split its
 * labels into batches within which no counter changes. The constructor starts each countdown at
 * the counter's AendernAlle. takeBatch takes the nearest positive countdown off every slot, and
 * restartIfRunEnded refills a slot that has reached zero or below before the next batch. Slots are
 * found by a linear search on ref, and a ref without a slot throws std::out_of_range.
 */
#include "print/counter_slots.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "evaluation/counter_protocol.h"

namespace labrix::print {
namespace {

std::int32_t changeEvery(const document::LabelDocument& document, document::ObjectRef ref) {
    return ref.kind == document::ObjectKind::Text ? document.text(ref.index).layout.AendernAlle
                           : document.barcode(ref.index).layout.AendernAlle;
}

}  // namespace

CounterSlots::CounterSlots(const document::LabelDocument& document) {
    for (const document::ObjectRef& ref : document.order) {
        if (!variables::isSteppedCounter(document, ref)) continue;
        const std::int32_t every = changeEvery(document, ref);
        slots_.push_back({ref, every, every});
    }
}

// Countdowns of 3 and 5 with 10 labels remaining give a batch of 3 and leave 0 and 2. Until the
// first is restarted, the next call skips it, gives a batch of 2 and leaves -2 and 0.
std::int32_t CounterSlots::takeBatch(std::int32_t remaining) {
    // Only positive countdowns bound a batch: a run that has just ended waits for its restart.
    std::int32_t nearest = 0;
    for (const Slot& slot : slots_)
        if (slot.countdown > 0 && (nearest == 0 || slot.countdown < nearest))
            nearest = slot.countdown;
    for (Slot& slot : slots_) slot.countdown -= nearest;
    return nearest == 0 ? remaining : std::min(nearest, remaining);
}

std::int32_t CounterSlots::countdown(document::ObjectRef ref) const {
    return slotOf(ref).countdown;
}

void CounterSlots::restartIfRunEnded(document::ObjectRef ref) {
    Slot& slot = slotOf(ref);
    if (slot.countdown <= 0) slot.countdown = slot.changeEvery;
}

CounterSlots::Slot& CounterSlots::slotOf(document::ObjectRef ref) {
    return const_cast<Slot&>(std::as_const(*this).slotOf(ref));
}

const CounterSlots::Slot& CounterSlots::slotOf(document::ObjectRef ref) const {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [&](const Slot& slot) { return slot.ref == ref; });
    if (found == slots_.end()) throw std::out_of_range("object is no stepped counter");
    return *found;
}

}  // namespace labrix::print
