#pragma once

#include <QString>

#include <cstdint>

#include "base/message_port.h"

namespace labrix::ui {

// Reads a whole number typed into a field into value. A text that is none leaves value as it
// is; with messages the user is told so, and the result is false for the caller to put the
// focus on the field.
bool readWholeNumber(const QString& typed, std::int32_t& value, base::MessagePort* messages);

}  // namespace labrix::ui
