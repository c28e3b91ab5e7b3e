#pragma once

#include <cstdint>

#include "print/print_dialog_port.h"
#include "print/print_window.h"

namespace labrix::print {

// "Drucken": with the dialog, the quantity is only its initial value and the dialog gives
// quantity, start position and turn; without it, quantity labels from the first position,
// unturned. The window is at rest again afterwards, whatever happened.
void printLabels(PrintWindow& window, PrintDialogPort& dialog, bool withDialog,
                 std::int32_t quantity);

// Prints without a dialog from the 0-based start position with the print turn, and returns the
// start position for the next job (0 when the last sheet came out full). A start at or beyond
// the labels of a sheet counts on from its first label. The window's tally tells what printed.
std::int32_t printLabelsAt(PrintWindow& window, std::int32_t quantity, std::int32_t start,
                           std::int32_t turn);

}  // namespace labrix::print
