#pragma once

#include <QStringList>

namespace labrix::ui {

class LabelWindow;

// What the tab "Variable" offers to choose from, gathered when its dialog opens.
struct SourceChoices {
    QStringList objectNames;    // "Barcode 1" .. then "Textzeile 1" ..
    QStringList fieldNames;     // of the label's data source; empty without one
    QStringList variableNames;  // the global variables
};

// The choices of the label in the window: its objects, the fields of its data source (which is
// opened for it, if it can be) and the variables of the global directory.
SourceChoices sourceChoicesOf(LabelWindow& window);

}  // namespace labrix::ui
