#pragma once

// Aligning, spacing and turning the selected objects, and turning the whole label: each one
// edit of the history, computed on the objects' records in millimetres.

#include <cstdint>
#include <vector>

#include "document/edit_history.h"
#include "editing/selection.h"

namespace labrix::editing {

enum class AlignAxis { Column, Row };
// Column: left edges, right edges, centres across, equal vertical spacing. Row: top edges,
// bottom edges, centres down, equal horizontal spacing.
enum class AlignMode { Start = 1, End = 2, Centre = 3, Spread = 4 };

// Aligns the selected objects on the first one that is not a shape; shapes never move.
// Spreading needs three objects that take part; the first and last stay.
document::DocumentChange alignObjects(document::EditHistory& history,
                                      const std::vector<document::ObjectId>& selection,
                                      AlignAxis axis, AlignMode mode);

// Turns the selection a quarter turn counter-clockwise (+1) or clockwise (-1) about the
// top-left corner of the frame it had when it was made, at the window's resolution; updates
// the selection's frame turn and rectangles.
document::DocumentChange turnSelection(document::EditHistory& history, Selection& selection,
                                       std::int32_t direction, std::int32_t pixelsPerInch);

// Turns the whole label a quarter turn: the objects, their turns and the sheet format.
document::DocumentChange turnLabel(document::EditHistory& history);

// Marks the objects to be drawn again in every label of the sheet.
document::DocumentChange duplicateInLabels(document::EditHistory& history,
                                           const std::vector<document::ObjectId>& objects);

}  // namespace labrix::editing
