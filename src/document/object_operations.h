#pragma once

#include <vector>

#include "document/label_document.h"

namespace labrix::document {

// The changes the edits are made of, applied to the document as they stand: the edit history
// records them.

// Removes the objects and renumbers what refers to the objects behind them: objects linked to a
// removed one become fixed texts.
void eraseObjects(LabelDocument& document, std::vector<ObjectRef> list);

// Move the object's drawing-order entry to position 1 (painted first) or to the end; nothing
// happens for an object not in the order.
void orderFirst(std::vector<ObjectRef>& order, ObjectRef ref);
void orderLast(std::vector<ObjectRef>& order, ObjectRef ref);

}  // namespace labrix::document
