#pragma once

#include <vector>

#include "document/label_document.h"

namespace labrix::document {

// What one edit (or its undo) changed in the saved document, for the views to repaint exactly
// that: objects by their ids, and the parts that concern the whole label.
struct DocumentChange {
    std::vector<ObjectId> inserted;
    std::vector<ObjectId> removed;
    std::vector<ObjectId> changed;  // records that differ, each once
    bool orderChanged = false;
    bool sheetFormatChanged = false;
    bool linkChanged = false;  // the data-source link or the label group

    bool empty() const {
        return inserted.empty() && removed.empty() && changed.empty() && !orderChanged &&
               !sheetFormatChanged && !linkChanged;
    }
};

// Whoever shows a document: told after every edit, undo and redo.
class ChangeListener {
public:
    virtual ~ChangeListener() = default;
    virtual void documentChanged(const LabelDocument& document, const DocumentChange& change) = 0;
};

}  // namespace labrix::document
