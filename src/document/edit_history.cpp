/*
 * Keeps the undo and redo stacks of one document as deques of EditCommand, with the newest command
 * last. run() records a new command, clears the redo stack and trims the oldest commands beyond
 * depth_. undo and redo move the newest command across and apply it. Each change is passed to
 * every listener in the order they were added.
 */
#include "document/edit_history.h"

#include <algorithm>
#include <optional>

#include "document/object_content.h"

namespace labrix::document {

DocumentChange EditHistory::run(std::string caption,
                                const std::function<void(LabelDocument&)>& edit) {
    EditCommand command(std::move(caption), document_, edit);
    // A command that changed nothing is dropped, and the redo stack stays as it was.
    if (command.empty()) return {};
    const DocumentChange change = command.change();
    // Redo commands hold sides based on the document before this edit, so they cannot be replayed
    // after it.
    undone_.clear();
    done_.push_back(std::move(command));
    // With depth 100, the 101st command pushes out the oldest one.
    if (done_.size() > depth_) done_.pop_front();
    tell(change);
    return change;
}

std::string EditHistory::undoCaption() const {
    return done_.empty() ? "" : done_.back().caption();
}

std::string EditHistory::redoCaption() const {
    return undone_.empty() ? "" : undone_.back().caption();
}

bool EditHistory::undo() { return moveNewest(done_, undone_, &EditCommand::revert); }

bool EditHistory::redo() { return moveNewest(undone_, done_, &EditCommand::reapply); }

bool EditHistory::moveNewest(std::deque<EditCommand>& from, std::deque<EditCommand>& to,
                             Step step) {
    if (from.empty()) return false;
    // The command is moved first and then applied from its new place; the listeners hear what that
    // step changed.
    to.push_back(std::move(from.back()));
    from.pop_back();
    tell((to.back().*step)(document_));
    return true;
}

void EditHistory::keepCounterValue(ObjectId object, const std::string& now) {
    const std::optional<ObjectRef> ref = document_.refOf(object);
    // Only texts and barcodes carry content; any other id, or an id that is not found, is ignored.
    if (!ref || (ref->kind != ObjectKind::Text && ref->kind != ObjectKind::Barcode)) return;
    const std::string was = objectContent(document_, *ref);
    if (was == now) return;
    // Written directly, outside run(), so no command is recorded for it.
    setObjectContent(document_, *ref, now);
    for (EditCommand& command : done_) command.keepCounterValue(object, was, now);
    for (EditCommand& command : undone_) command.keepCounterValue(object, was, now);
    DocumentChange change;
    change.changed.push_back(object);
    tell(change);
}

void EditHistory::removeListener(ChangeListener& listener) {
    // Erases every entry of this listener, so one that was added twice goes completely.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
}

void EditHistory::tell(const DocumentChange& change) {
    for (ChangeListener* listener : listeners_) listener->documentChanged(document_, change);
}

}  // namespace labrix::document
