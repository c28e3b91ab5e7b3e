#pragma once

// Aligning, spacing and turning the selected objects, and turning the whole label: each one
// edit of the history, computed on the objects' records in millimetres.

#include <cstdint>
#include <vector>

#include "canvas/geometry.h"
#include "document/edit_history.h"

namespace labrix::editing {

// Captions of the edits, as the undo command shows them.
inline constexpr const char* kAlignCaption = "Ausrichten";
inline constexpr const char* kTurnCaption = "Drehen";
inline constexpr const char* kLabelTurnCaption = "Etikett drehen";
inline constexpr const char* kDuplicateCaption = "In Etiketten duplizieren";

enum class AlignAxis { Column, Row };
// Column: left edges, right edges, centres across, equal vertical spacing. Row: top edges,
// bottom edges, centres down, equal horizontal spacing.
enum class AlignMode { Start = 1, End = 2, Centre = 3, Spread = 4 };

// Aligns the selected objects on the first one that is not a shape; shapes never move.
// Spreading needs three objects that take part; the first and last stay.
document::DocumentChange alignObjects(document::EditHistory& history,
                                      const std::vector<document::ObjectId>& selection,
                                      AlignAxis axis, AlignMode mode);

// The selection as a turn of it sees it, in label pixels at the window's resolution.
struct TurningSelection {
    std::vector<document::ObjectId> objects;  // in selection order
    render::Rect frame;                       // the frame now
    render::Rect startFrame;  // the frame as the selection was made or last finished a drag
    std::int32_t frameTurn = 0;
};

struct SelectionTurn {
    document::DocumentChange change;
    std::int32_t frameTurn = 0;  // the selection's frame turn afterwards, 0..3
    // The frame the selection turned to. Kept as the selection's frame (rather than the union
    // of the rounded rectangles), the next turn starts from it and four turns bring every object
    // back to its pixels.
    render::Rect frame;
};

// Turns the selection a quarter turn counter-clockwise (+1) or clockwise (-1) about the
// top-left corner of the frame it had when it was made. The caller gives the selection the new
// frame turn and frame and recomputes its rectangles. Throws std::invalid_argument for another
// direction.
SelectionTurn turnSelection(document::EditHistory& history, const TurningSelection& selection,
                            std::int32_t direction, std::int32_t pixelsPerInch);

// Turns the whole label a quarter turn: the objects, their turns and the sheet format.
document::DocumentChange turnLabel(document::EditHistory& history);

// The content of a label turn, within an edit: every object a quarter turn about the page and
// the sheet's sizes across and down exchanged. The orientation is left as it is.
void turnContent(document::LabelDocument& document);

// Marks the objects to be drawn again in every label of the sheet.
document::DocumentChange duplicateInLabels(document::EditHistory& history,
                                           const std::vector<document::ObjectId>& objects);

}  // namespace labrix::editing
