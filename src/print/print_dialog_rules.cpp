/*
 * Holds the print dialog's logic apart from any window. It covers the first control values, when
 * sheets and a start label can be chosen, how a choice settles after a change, how an OK becomes
 * an answer, up-down stepping, and the column-major numbering of label positions.
 */
#include "print/print_dialog_rules.h"

#include <algorithm>
#include <optional>

#include "print/whole_number.h"

namespace labrix::print {

PrintDialogChoice initialChoice(const PrintDialogRequest& request) {
    PrintDialogChoice choice;
    choice.quantity = std::to_string(request.quantity);
    return choice;
}

bool hasLabelPositions(const PrintDialogRequest& request) {
    return request.columns > 1 || request.rows > 1;
}

bool startLabelChoosable(const PrintDialogRequest& request, bool sheets) {
    return hasLabelPositions(request) && !sheets;
}

PrintDialogChoice settledChoice(const PrintDialogRequest& request, PrintDialogChoice choice) {
    // Sheets are switched off first, so the start label test below sees the corrected kind.
    if (!hasLabelPositions(request)) choice.sheets = false;
    if (!startLabelChoosable(request, choice.sheets)) choice.startLabel = "1";
    return choice;
}

PrintDialogAnswer answerOf(const PrintDialogRequest& request, const PrintDialogChoice& choice) {
    PrintDialogAnswer answer{choice.quantity, choice.startLabel, choice.turn};
    if (!choice.sheets) return answer;
    if (const std::optional<std::int32_t> sheets = parseWholeNumber(choice.quantity))
        answer.quantity = std::to_string(std::int64_t{*sheets} * request.columns * request.rows);
    return answer;
}

std::string steppedNumber(std::string_view text, std::int32_t steps, std::int32_t lowest,
                          std::int32_t highest) {
    // Text that is not a number counts as the lowest value, so one step up from an empty box gives
    // lowest + 1. A typed number beyond the limits is pulled back inside them by any step.
    const std::int64_t typed = parseWholeNumber(text).value_or(lowest);
    return std::to_string(std::clamp<std::int64_t>(typed + steps, lowest, highest));
}

std::int32_t labelPosition(std::int32_t rows, std::int32_t column, std::int32_t row) {
    // With 8 rows, column 1 and row 2 give 1 * 8 + 2 + 1 = 11.
    return column * rows + row + 1;
}

}  // namespace labrix::print
