#pragma once

#include <string>
#include <string_view>

#include "base/message_port.h"
#include "evaluation/entry_rows.h"

namespace labrix::variables {

// A row's value after a key: for a barcode the check-digit rule of its type (completeCheckDigit
// with the type's length), which Delete and Backspace skip while the value is shorter than that
// length; a text takes what was typed.
std::string plainRowValueAfterKey(const EntryRow& row, std::string_view value, bool deletingKey,
                                  base::MessagePort& messages);

// The OK check of a plain barcode row of a fixed-length type: a value that is neither empty nor
// of the type's length shows "Falsche Barcodelänge!". True when the row passes.
bool acceptPlainRowLength(const EntryRow& row, base::MessagePort& messages);

}  // namespace labrix::variables
