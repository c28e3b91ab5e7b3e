#pragma once

#include <QPointer>
#include <QWidget>

#include "base/message_port.h"

namespace labrix::ui {

// The core's messages and questions as modal message boxes over a window, shown on the GUI
// thread whichever thread asks.
class MessageBoxes final : public base::MessagePort {
public:
    explicit MessageBoxes(QWidget* parent) : parent_(parent) {}

    base::Answer show(base::MessageKind kind, std::string_view text,
                      base::Buttons buttons) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace labrix::ui
