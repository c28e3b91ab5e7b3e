#pragma once

#include <string_view>
#include <variant>

#include "barcode/kit_error.h"
#include "barcode/matrix_symbol.h"
#include "barcode/symbol.h"
#include "barcode/symbol_options.h"

namespace labrix::barcode {

// The kit's type codes, as BarCreate takes them.
enum class KitType : int {
    Ean13 = 1,
    Ean8 = 2,
    UpcA = 3,
    Code39WithCheck = 4,
    Codabar = 5,
    Code39 = 6,
    TwoOfFive = 7,
    Interleaved2of5 = 8,
    UpcE = 9,
    Ean13AddOn2 = 10,
    Ean13AddOn5 = 11,
    Ean8AddOn2 = 12,
    Ean8AddOn5 = 13,
    UpcAAddOn2 = 14,
    UpcAAddOn5 = 15,
    UpcEAddOn2 = 16,
    UpcEAddOn5 = 17,
    Ean128StartA = 18,
    Ean128StartB = 19,
    Ean128StartC = 20,
    Code93 = 21,
    Postnet = 22,
    Code128StartA = 23,
    Code128StartB = 24,
    Code128StartC = 25,
    QrCode = 26,
    DataMatrix = 27,
    Gs1DataMatrix = 28,
    Gs1QrCode = 29,
    Pdf417 = 30,
    Aztec = 31,
    DataBarOmnidirectional = 32,
    DataBarLimited = 33,
    DataBarExpanded = 34,
};

bool isKitType(int type);

// The symbology a kit type draws, in words ("EAN-13 with 2-digit add-on").
std::string_view kitTypeName(KitType type);

// A linear symbol, a two-dimensional one, or why the data does not fit the symbology.
using KitEncoding = std::variant<KitError, Symbol, MatrixSymbol>;

// The symbol of a kit type for its data and add-on, with the caption as human-readable text
// when one is given; options matter to the two-dimensional types only.
KitEncoding encodeKitType(KitType type, std::string_view data, std::string_view addOn,
                          std::string_view caption, const SymbolOptions& options);

}  // namespace labrix::barcode
