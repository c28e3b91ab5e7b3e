#pragma once

#include <string_view>

#include "app/form_pos_reg.h"

class QMainWindow;
class QWidget;

namespace labrix::ui {

// The main window's place on the screen between runs ("MainForm" under the window positions).
void restoreMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings);
void saveMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings);

// The place of another window the user moves and sizes, under its component name ("FrmUser").
void restoreWindowPlace(QWidget& window, std::string_view name, app::TFormPosReg& settings);
void saveWindowPlace(QWidget& window, std::string_view name, app::TFormPosReg& settings);

}  // namespace labrix::ui
