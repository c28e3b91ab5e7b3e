#pragma once

// The edits a user or a client makes to a label, each one undoable command of the history. A
// gesture that changes several objects (a drag, an alignment of many) is one edit.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/edit_history.h"
#include "document/editing_ports.h"
#include "document/geometry.h"
#include "format/sheet_format.h"

namespace labrix::document {

// Captions of the edits, as the undo command shows them.
inline constexpr const char* kMoveCaption = "Verschieben";
inline constexpr const char* kResizeCaption = "Gr\xF6sse";
inline constexpr const char* kRemoveCaption = "Loeschen";
inline constexpr const char* kInsertCaption = "Einf\xFCgen";
inline constexpr const char* kOrderCaption = "Reihenfolge";
inline constexpr const char* kSettingsCaption = "Einstellungen";
inline constexpr const char* kFormatCaption = "Etiketten-Format";
inline constexpr const char* kContentCaption = "Inhalt";

// Moves the objects by (dx, dy) millimetres: a drag or a nudge with the arrow keys.
DocumentChange moveObjects(EditHistory& history, const std::vector<ObjectId>& objects, double dx,
                           double dy);

// Gives each object its geometry: a resize, an alignment, a spread or a turn, under caption.
DocumentChange placeObjects(EditHistory& history, const char* caption,
                            const std::vector<std::pair<ObjectId, Geometry>>& places);

// Appends objects to their tables and to the end of the drawing order: a paste, an insert.
// Objects beyond a full table are left out. The ids of the new objects, in the given order.
std::vector<ObjectId> insertObjects(EditHistory& history,
                                    std::vector<std::pair<ObjectKind, LoadedRecords>> objects);

// Creates an object of kind T, B, G, O or F anchored at (x, y) mm from the kind's template,
// after its settings dialog (a format frame has none). initialText is the content of a new text.
// Returns the new object's id; 0 when the dialog is cancelled or the label has no room (the user
// is told then), leaving the objects as they were.
ObjectId addObject(EditHistory& history, const EditingPorts& ports, ObjectKind kind, double x,
                   double y, std::string_view initialText = {});

// Runs the settings dialog of the object through its kind's template; true when accepted.
bool editObject(EditHistory& history, const EditingPorts& ports, ObjectId object);

// Removes the objects; objects linked to them become fixed texts.
DocumentChange removeObjectsEdit(EditHistory& history, const std::vector<ObjectId>& objects);
// The same after the warning when other objects take their content from them; false when the
// user cancels there (nothing removed then).
bool removeObjects(EditHistory& history, base::MessagePort& messages,
                   const std::vector<ObjectId>& objects);

// Puts the object first (painted first, under all) or last in the drawing order.
enum class OrderPlace { First, Last };
DocumentChange reorderObject(EditHistory& history, ObjectId object, OrderPlace place);

// Replaces the object's records with those of its accepted settings dialog, or a client's, and
// refreshes what depends on it when dependents are given, as one edit. Throws
// std::invalid_argument when the records are not of the object's kind.
DocumentChange applySettings(EditHistory& history, ObjectId object, LoadedRecords records,
                             DependentContents* dependents = nullptr);

// Replaces the content of a text or barcode: a client's change, or a value typed in. Nothing
// happens for an object that is neither.
DocumentChange changeContent(EditHistory& history, ObjectId object, std::string content);

// Replaces the sheet format.
DocumentChange changeSheetFormat(EditHistory& history, const format::SheetFormat& sheet);

}  // namespace labrix::document
