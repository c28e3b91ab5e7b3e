#pragma once

#include <cstdint>

#include "print/print_window.h"

namespace labrix::print {

// How a print job left the printer.
enum class JobEnd {
    SheetOpen,   // the last sheet's document is still open for more labels
    SheetEnded,  // every document it began is ended
    Aborted,     // a failure or a cancel discarded the open document
};

// Prints the order's quantity of labels (or, when no object is duplicated, that many
// copies of one sheet) from label position start + 1 on, one printer document per sheet, and
// leaves start at the position after the last label. With newDocument false the labels go on
// the document that is open. Counters step after the last label of each of their runs.
// Contents are evaluated first as the window's evaluation says, then, like the drawing, at the
// printer's resolution. A failure (a counter that is not a whole number, a printer error)
// aborts the open document; counters keep the values they reached. A cancel requested through
// the window stops the job before its next pass (see PrintCancel).
JobEnd runPrintJob(PrintWindow& window, std::int32_t& start, bool newDocument);

// The window as a print works with it: drawing and measuring at the printer's resolution.
PrintWindow atPrinterResolution(const PrintWindow& window);

}  // namespace labrix::print
