#pragma once

#include <cstdint>
#include <stdexcept>

#include "document/label_document.h"
#include "format/sheet_format.h"
#include "print/print_window.h"

namespace labrix::print {

// A counter whose content is not a whole number cannot be stepped: the print job stops.
class CounterValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether any object repeats on every label position (`Duplizieren`).
bool anyDuplicated(const document::LabelDocument& document);

// Draws the object on the printer page as it is; one that prints the error marker in place of
// its value is noted in the window's tally.
void drawOnPrinter(PrintWindow& window, document::ObjectRef ref);

// The start position for the next job after one that left start: 0 once the sheet is full.
std::int32_t nextStartPosition(const format::SheetFormat& sheet, std::int32_t start);

// Draws one object on the printer page. A stepped counter is drawn with the value of this label
// and then steps by this label's countdown (it steps when the countdown is 1 or less), writing
// its global variable, and the objects that depend on it are evaluated again.
void drawAtLabel(PrintWindow& window, document::ObjectRef ref, std::int32_t countdown);

// Draws the object on up to count label positions of the current sheet, column by column from
// top to bottom, after the first start positions; each label gets the countdown one less than
// the one before. The object keeps its own position. Afterwards start is the number of the last
// position used, or 0 when the sheet ran out. Returns how many labels did not fit.
std::int32_t placeObjectOnSheet(PrintWindow& window, document::ObjectRef ref,
                                std::int32_t countdown, std::int32_t count, std::int32_t& start);

}  // namespace labrix::print
