#pragma once

namespace labrix::ui {

class LabelWindow;
struct DesignerContext;

// "Variabel": the label of the window asks for its values and prints with the print dialog;
// then every label of its group is loaded into a hidden label window, asks for its values and
// prints the group line's quantity. A relative path in the group counts from the directory of
// the label's file.
void printVariableData(LabelWindow& window, DesignerContext& context);

}  // namespace labrix::ui
