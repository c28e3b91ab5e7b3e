#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>

namespace labrix::ui::testing {

// The control of the class with that accessible name, as a screen reader and the end-to-end
// tests find it; throws when the window has none.
template <class Widget>
Widget& control(QWidget& window, const QString& name) {
    for (Widget* widget : window.findChildren<Widget*>())
        if (widget->accessibleName() == name) return *widget;
    throw std::runtime_error("no control named " + name.toStdString());
}

}  // namespace labrix::ui::testing
