#pragma once

#include "format/sheet_format.h"
#include "print/printer_port.h"

namespace labrix::print {

// Selects the sheet format's printer and writes the sheet's paper into its device mode: the
// page size in tenths of a millimetre as the sheet lies in the printer (width and height
// exchanged for a label turned by 1 or 3), the paper code by Seitengroesse (-1 the driver's
// first paper, 0 the user-defined size, k the driver's k-th paper), uncollated copies.
void setUpPrinter(format::SheetFormat& sheet, PrinterPort& printer);

}  // namespace labrix::print
