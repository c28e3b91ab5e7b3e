#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace labrix::ui {

// "OK" and "Abbrechen" in German whatever translation is loaded, accepting and rejecting the
// dialog; withHelp adds "&Hilfe", disabled while the program ships no help pages.
QDialogButtonBox* okCancelButtons(QDialog& dialog, bool withHelp = false);
// The "OK" of such a box, for dialogs that enable it by their own rule.
QPushButton* okButtonOf(QDialogButtonBox& box);

}  // namespace labrix::ui
