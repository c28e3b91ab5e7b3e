/*
 * Counts one print run: labels asked for, labels and sheets of the open document until it is
 * delivered or discarded, and the last few deliveries, so documents the printer loses later move
 * back to discarded; outcome() ranks the counts.
 */
#include "print/print_tally.h"

#include <algorithm>

namespace labrix::print {

void PrintTally::restart() {
    // Moving the listener out and back lets the reset by assignment clear every count yet keep the
    // listener.
    Listener listener = std::move(listener_);
    *this = PrintTally();
    listener_ = std::move(listener);
}

void PrintTally::ask(std::int64_t labels) {
    labelsAsked_ += labels;
    if (listener_) listener_(*this);
}

void PrintTally::documentDelivered() {
    lastDelivered_.push_back({labelsInOpenDocument_, sheetsInOpenDocument_});
    // At most kDocumentsFinishedBehind deliveries are kept, as many as a printer may still lose.
    if (lastDelivered_.size() > kDocumentsFinishedBehind) lastDelivered_.pop_front();
    labelsPrinted_ += labelsInOpenDocument_;
    labelsInOpenDocument_ = 0;
    sheetsPrinted_ += sheetsInOpenDocument_;
    sheetsInOpenDocument_ = 0;
    ++documentsDelivered_;
    if (listener_) listener_(*this);
}

void PrintTally::deliveredDocumentsLost(std::size_t documents) noexcept {
    // Stops when the history is empty, so a larger count takes back only the deliveries still
    // kept.
    for (; documents > 0 && !lastDelivered_.empty(); --documents) {
        labelsPrinted_ -= lastDelivered_.back().labels;
        sheetsPrinted_ -= lastDelivered_.back().sheets;
        lastDelivered_.pop_back();
        --documentsDelivered_;
        ++documentsDiscarded_;
    }
}

void PrintTally::documentDiscarded() {
    labelsInOpenDocument_ = 0;
    sheetsInOpenDocument_ = 0;
    ++documentsDiscarded_;
}

void PrintTally::fail(std::string reason) {
    // An empty reason is replaced so the run still reads as failed.
    if (failure_.empty()) failure_ = reason.empty() ? "unknown failure" : std::move(reason);
}

void PrintTally::contentError(document::ObjectRef ref) {
    if (std::find(errorObjects_.begin(), errorObjects_.end(), ref) == errorObjects_.end())
        errorObjects_.push_back(ref);
}

void PrintTally::warn(std::string warning) {
    if (std::find(warnings_.begin(), warnings_.end(), warning) == warnings_.end())
        warnings_.push_back(std::move(warning));
}

PrintOutcome PrintTally::outcome() const {
    if (cancelled_) return PrintOutcome::Cancelled;
    if (labelsAsked_ == 0 && !failed()) return PrintOutcome::AllPrinted;  // nothing was asked
    // With 10 asked, 0 printed and no failure this gives NothingPrinted; 10 of 10 printed with a
    // failure gives PartlyPrinted.
    if (labelsPrinted_ == 0) return PrintOutcome::NothingPrinted;
    if (failed() || labelsPrinted_ < labelsAsked_) return PrintOutcome::PartlyPrinted;
    return errorObjects_.empty() ? PrintOutcome::AllPrinted : PrintOutcome::ContentErrors;
}

}  // namespace labrix::print
