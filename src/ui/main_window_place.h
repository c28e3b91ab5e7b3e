#pragma once

#include <string_view>

#include "app/form_pos_reg.h"

class QMainWindow;
class QWidget;

namespace labrix::ui {

// A window's place on the screen between runs, under the window positions by its name.
void restoreWindowPlace(QWidget& window, std::string_view name, app::TFormPosReg& settings);
void saveWindowPlace(QWidget& window, std::string_view name, app::TFormPosReg& settings);

// The main window's place ("MainForm").
void restoreMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings);
void saveMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings);

}  // namespace labrix::ui
