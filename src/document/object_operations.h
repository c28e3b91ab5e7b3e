#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/editing_ports.h"
#include "document/label_document.h"

namespace labrix::document {

// Creates an object of the kind anchored at (x, y) mm from the kind's template and runs its
// settings dialog (a format frame has none). initialText is the content of a new text.
// Returns the new index; 0 when the dialog is cancelled or the label has no room (the user is
// told then), leaving the document's objects as they were.
std::int32_t addObject(LabelDocument& document, const EditingPorts& ports, ObjectKind kind,
                       double x, double y, std::string_view initialText = {});

// Runs the settings dialog of the object through its kind's template; true when accepted.
bool editObject(LabelDocument& document, const EditingPorts& ports, ObjectRef ref);

// Removes the listed objects after the link warning and renumbers what refers to the objects
// behind them; empties the selection. False when the user cancels (nothing removed then).
bool removeObjects(LabelDocument& document, const EditingPorts& ports, std::vector<ObjectRef> list);
// The removal itself, without asking: objects linked to a removed one become fixed texts.
void eraseObjects(LabelDocument& document, std::vector<ObjectRef> list);

// Move the object's drawing-order entry to position 1 (painted first) or to the end.
void moveToFirst(LabelDocument& document, const EditingPorts& ports, ObjectRef ref);
void moveToLast(LabelDocument& document, const EditingPorts& ports, ObjectRef ref);
// The same without telling anyone; nothing happens for an object not in the order.
void orderFirst(std::vector<ObjectRef>& order, ObjectRef ref);
void orderLast(std::vector<ObjectRef>& order, ObjectRef ref);

}  // namespace labrix::document
