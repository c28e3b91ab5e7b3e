#pragma once

#include <array>

#include "app/form_pos_reg.h"

class QMainWindow;
class QToolBar;

namespace labrix::ui {

// The five toolbars keep between runs whether they are shown and where: docked in the band at
// a top and left, or floating at a place of the screen (saved with top and left 0).
void restoreToolbars(QMainWindow& window, const std::array<QToolBar*, 5>& toolbars,
                     app::TFormPosReg& settings);
// shown: whether the user wants each toolbar, as the menu's checks say; a toolbar hidden only
// while objects are locked still counts as shown.
void saveToolbars(const std::array<QToolBar*, 5>& toolbars, const std::array<bool, 5>& shown,
                  app::TFormPosReg& settings);

}  // namespace labrix::ui
