#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "print/print_dialog_port.h"

namespace labrix::print {

// The print dialog's rules, for whoever shows it.

// The limits of the up-down buttons of the quantity ("Druckmenge:") and of the start label. A
// number typed beyond them is taken as typed.
inline constexpr std::int32_t kLowestQuantity = 1;
inline constexpr std::int32_t kHighestQuantity = 10000;
inline constexpr std::int32_t kLowestStartLabel = 1;
inline constexpr std::int32_t kHighestStartLabel = 250;

// The controls' values: the two texts as typed, whether the quantity counts sheets ("Blätter")
// rather than single labels ("Einzeletiketten"), and the turn 0..3.
struct PrintDialogChoice {
    std::string quantity = "1";
    bool sheets = false;
    std::string startLabel = "1";
    std::int32_t turn = 0;
};

// What the dialog shows first for the request: the request's quantity, single labels, from
// the first label, unturned.
PrintDialogChoice initialChoice(const PrintDialogRequest& request);

// Whether the sheet has label positions to choose from: more than one column or row. Without
// them single labels are counted and printing starts at the first label.
bool hasLabelPositions(const PrintDialogRequest& request);

// Whether the start label can be chosen: on a sheet with positions, when single labels are
// counted (whole sheets start at the first label).
bool startLabelChoosable(const PrintDialogRequest& request, bool sheets);

// The choice after a change of the quantity kind or a request without positions: wherever the
// start cannot be chosen it is "1", and without positions single labels are counted.
PrintDialogChoice settledChoice(const PrintDialogRequest& request, PrintDialogChoice choice);

// The answer on OK: a quantity of sheets becomes the number of their labels (quantity times
// columns times rows), so that the caller always receives labels. A quantity that is not a
// whole number stays as typed: the caller's conversion then reports it.
PrintDialogAnswer answerOf(const PrintDialogRequest& request, const PrintDialogChoice& choice);

// The text an up-down button leaves: the typed number (the lowest when the text is none) moved
// by steps and kept within the limits.
std::string steppedNumber(std::string_view text, std::int32_t steps, std::int32_t lowest,
                          std::int32_t highest);

// The 1-based label position of the label in the 0-based column and row of a sheet with this
// many rows: the first column is filled from top to bottom, then the next.
std::int32_t labelPosition(std::int32_t rows, std::int32_t column, std::int32_t row);

}  // namespace labrix::print
