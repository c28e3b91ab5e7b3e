#pragma once

// Confirming the format dialog of an open label: one edit of the history.

#include <string>
#include <vector>

#include "datasource/database_link.h"
#include "document/edit_history.h"
#include "format/sheet_format.h"

namespace labrix::editing {

// What the format dialog hands back on OK.
struct FormatDialogResult {
    format::SheetFormat sheet;
    datasource::DatabaseLink link;
    std::vector<std::string> labelGroup;  // "path=count"
};

// The edit "Etiketten-Format": the dialog's sheet, print settings and label group replace the
// label's. When the chosen orientation is k quarter turns ahead of the old one, the content
// turns with the label k times (objects and sheet sizes, not the orientation again).
document::DocumentChange applyFormatDialog(document::EditHistory& history,
                                           const FormatDialogResult& result);

}  // namespace labrix::editing
