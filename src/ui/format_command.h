#pragma once

#include <optional>

#include "format/sheet_format.h"

class QWidget;

namespace labrix::ui {

class LabelWindow;
struct DesignerContext;

// The command "Format" (also the label's context menu item "Etiketten-Format", and editing a
// format frame): the format dialog on copies of the label's sheet format, print settings and
// label group, with the makers' label stock installed on this computer. OK applies them as one
// edit "Etiketten-Format"; Cancel changes nothing. True when the dialog was confirmed.
bool editSheetFormat(LabelWindow& window);

// The format dialog of "Neu", before the label exists: the sheet starts as given, without a data
// source or label group, for the printer of the designer. The sheet confirmed with OK, its
// printer selected; nothing after "Abbrechen".
std::optional<format::SheetFormat> askNewLabelFormat(QWidget& parent, DesignerContext& context,
                                                     format::SheetFormat sheet);

}  // namespace labrix::ui
