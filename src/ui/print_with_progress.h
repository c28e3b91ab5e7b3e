#pragma once

#include "session/label_session.h"

namespace labrix::ui {

class LabelWindow;

// Runs a print of the label window's session on the session's job thread and returns once it is
// over and what outlasts it is back in the label. The print's dialogs and messages come up as it
// asks for them; when labels take longer than a moment, "Druckvorgang" shows their progress and
// can cancel the print. The windows keep painting throughout. Every print the designer starts
// goes this way: "Drucken", the database prints, the variable print.
void printWithProgress(LabelWindow& window, session::PrintProcedure print);

}  // namespace labrix::ui
