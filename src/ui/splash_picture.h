#pragma once

#include <QIcon>
#include <QPixmap>

namespace labrix::ui {

// The program's icon (a label with bars), and the start picture with its name and version.
QIcon programIcon();
QPixmap splashPicture();

}  // namespace labrix::ui
