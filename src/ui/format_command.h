#pragma once

namespace labrix::ui {

class LabelWindow;

// The command "Format" (also the label's context menu item "Etiketten-Format", and editing a
// format frame): the format dialog on copies of the label's sheet format, print settings and
// label group, with the makers' label stock installed on this computer. OK applies them as one
// edit "Etiketten-Format"; Cancel changes nothing. True when the dialog was confirmed.
bool editSheetFormat(LabelWindow& window);

}  // namespace labrix::ui
