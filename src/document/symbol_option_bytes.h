#pragma once

// The settings of two-dimensional barcodes live in the reserved bytes `Reserve100` of the
// barcode record, which labels of the one-dimensional types keep at zero:
//   byte 0  error correction (barcode::SymbolOptions::errorCorrection), 0 = the symbology's own
//   byte 1  symbol size (SymbolOptions::size), 0 = the smallest that holds the data
//   byte 2  bit 0: Data Matrix is rectangular; the other bits are kept as read
//   bytes 3 to 15 are kept as read.
// All zero reads as the defaults, so older labels and new objects draw the default symbol.

#include "barcode/symbol_options.h"
#include "document/records.h"

namespace labrix::document {

barcode::SymbolOptions symbolOptionsOf(const BARZEILE& layout);
// Values beyond a byte are cut to 255, which the kit refuses as a size it does not know.
void storeSymbolOptions(BARZEILE& layout, const barcode::SymbolOptions& options);

}  // namespace labrix::document
