#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "document/document_change.h"
#include "document/edit_command.h"

namespace labrix::document {

// The edits of one document that can be undone and redone, newest last. Every change of the
// saved document goes through run(), so that undo restores exactly what was, and the listeners
// hear of each change once.
class EditHistory {
public:
    explicit EditHistory(LabelDocument& document, std::size_t depth = 100)
        : document_(document), depth_(depth) {}

    const LabelDocument& document() const { return document_; }
    // The settings the dialogs offer a new object: not part of any edit, so undo leaves them.
    ObjectTemplates& templates() { return document_.templates; }

    // Runs the edit as one command (a whole gesture is one edit). An edit that changes nothing
    // leaves the history as it was. Returns what changed.
    DocumentChange run(std::string caption, const std::function<void(LabelDocument&)>& edit);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The caption of the edit undo or redo would take back or do again; empty when none.
    std::string undoCaption() const;
    std::string redoCaption() const;

    // False when there is nothing to undo (redo).
    bool undo();
    bool redo();

    // A counter stepped by a print, outside the history: the document and every edit kept here
    // take its new value, so that no undo steps it back; the listeners hear of it.
    void keepCounterValue(ObjectId object, const std::string& now);

    void addListener(ChangeListener& listener) { listeners_.push_back(&listener); }
    void removeListener(ChangeListener& listener);

private:
    using Step = DocumentChange (EditCommand::*)(LabelDocument&) const;
    // Takes the newest command of from, applies it with step and keeps it in to.
    bool moveNewest(std::deque<EditCommand>& from, std::deque<EditCommand>& to, Step step);
    void tell(const DocumentChange& change);

    LabelDocument& document_;
    std::size_t depth_;
    std::deque<EditCommand> done_;
    std::deque<EditCommand> undone_;
    std::vector<ChangeListener*> listeners_;
};

}  // namespace labrix::document
