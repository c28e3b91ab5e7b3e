#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "format/sheet_format.h"

namespace labrix::print {

// What the print dialog is opened with. Columns and rows are the sheet's when any object is
// duplicated, otherwise 1 and 1 (a single label image: no start position, no sheets).
struct PrintDialogRequest {
    std::int32_t quantity = 1;
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    bool showQuantity = true;  // database printing asks for the start position and turn only
};

// The dialog's answer after OK, as typed: the quantity already counts labels when sheets were
// chosen; the start label is 1-based; the turn is 0..3 for "0°", "90°", "180°", "270°".
struct PrintDialogAnswer {
    std::string quantity;
    std::string startLabel;
    std::int32_t turn = 0;
};

// The print dialog. Choosing a printer in it changes the sheet format's printer names and device
// mode at once, also when it is then cancelled.
class PrintDialogPort {
public:
    virtual ~PrintDialogPort() = default;
    // Nothing when cancelled.
    virtual std::optional<PrintDialogAnswer> ask(const PrintDialogRequest& request,
                                                 format::SheetFormat& sheet) = 0;
};

// The request for a document: the sheet's columns and rows when any object is duplicated.
PrintDialogRequest dialogRequestFor(const format::SheetFormat& sheet, bool duplicated,
                                    std::int32_t quantity, bool showQuantity);

}  // namespace labrix::print
