#pragma once

#include "app/form_pos_reg.h"

class QMainWindow;

namespace labrix::ui {

// The main window's place on the screen between runs ("MainForm" under the window positions).
void restoreMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings);
void saveMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings);

}  // namespace labrix::ui
