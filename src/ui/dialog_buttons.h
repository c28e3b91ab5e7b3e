#pragma once

class QDialog;
class QDialogButtonBox;

namespace labrix::ui {

// "OK" and "Abbrechen" in German whatever translation is loaded, accepting and rejecting the
// dialog; withHelp adds "&Hilfe", disabled while the program ships no help pages.
QDialogButtonBox* okCancelButtons(QDialog& dialog, bool withHelp = false);

}  // namespace labrix::ui
