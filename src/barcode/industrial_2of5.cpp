/*
 * Encodes digits as industrial 2 of 5, as a run of element widths between a fixed start and stop
 * pattern. appendWidths turns those widths into modules, and the data becomes the text.
 */
#include <string>

#include "barcode/ean_digits.h"
#include "barcode/encoders.h"
#include "barcode/two_of_five_digits.h"
#include "barcode/wide_narrow.h"

namespace labrix::barcode {

// Only the bars carry the digits; every space is narrow.
std::optional<Symbol> encodeIndustrial2of5(std::string_view data) {
    // An empty string or any non-digit is refused, so the table lookup below only ever sees
    // indices 0 to 9.
    if (data.empty() || !allDigits(data)) return std::nullopt;
    // Start pattern: wide bar, narrow space, wide bar, narrow space, narrow bar, narrow space.
    std::string widths = {kWide, kNarrow, kWide, kNarrow, kNarrow, kNarrow};
    for (const char digit : data) {
        for (const char element : kTwoOfFiveDigits[static_cast<std::size_t>(digit - '0')]) {
            widths += element == '1' ? kWide : kNarrow;
            widths += kNarrow;
        }
    }
    // Stop pattern: wide bar, narrow space, narrow bar, narrow space, wide bar.
    widths += {kWide, kNarrow, kNarrow, kNarrow, kWide};

    Symbol symbol;
    appendWidths(symbol.modules, widths);
    symbol.texts = {spanOverAll(symbol, std::string(data))};
    return symbol;
}

}  // namespace labrix::barcode
