#pragma once

// Encoders of the symbologies the kit takes from libzint: the matrix and stacked codes, and the
// GS1 DataBar family, whose single row draws like any linear symbol.

#include <string_view>
#include <variant>

#include "barcode/kit_error.h"
#include "barcode/matrix_symbol.h"
#include "barcode/symbol.h"
#include "barcode/symbol_options.h"

namespace labrix::barcode {

using MatrixResult = std::variant<MatrixSymbol, KitError>;
using LinearResult = std::variant<Symbol, KitError>;

// Data as code page 1252 bytes, or for gs1 as GS1 data (gs1_text.h).
MatrixResult encodeQrCode(std::string_view data, const SymbolOptions& options, bool gs1);
MatrixResult encodeDataMatrix(std::string_view data, const SymbolOptions& options, bool gs1);
MatrixResult encodePdf417(std::string_view data, const SymbolOptions& options);
MatrixResult encodeAztec(std::string_view data, const SymbolOptions& options);

enum class DataBarKind { Omnidirectional, Limited, Expanded };
// Omnidirectional and Limited carry one GTIN: "(01)" and 14 digits, or 13 or 14 bare digits.
// Expanded carries any GS1 data. caption, when not empty, is the text instead of the data's.
LinearResult encodeDataBar(DataBarKind kind, std::string_view data, std::string_view caption);

}  // namespace labrix::barcode
