/*
 * Encodes an even run of digits as interleaved 2 of 5 element widths between a start and stop
 * pattern. appendWidths then builds the modules, and the padded digits become the text.
 */
#include <string>

#include "barcode/ean_digits.h"
#include "barcode/encoders.h"
#include "barcode/two_of_five_digits.h"
#include "barcode/wide_narrow.h"

namespace labrix::barcode {

// Digits go in pairs: the first of a pair in the bars, the second in the spaces between them.
std::optional<Symbol> encodeInterleaved2of5(std::string_view data) {
    if (data.empty() || !allDigits(data)) return std::nullopt;
    // With the leading zero, "123" becomes "0123" and is paired as 01 and 23. The length is always
    // even, so digits[i + 1] below stays in range. The zero also shows in the text.
    const std::string digits = (data.size() % 2 == 1 ? "0" : "") + std::string(data);

    // Start: narrow bar, narrow space, narrow bar, narrow space.
    std::string widths = {kNarrow, kNarrow, kNarrow, kNarrow};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::string_view bars = kTwoOfFiveDigits[static_cast<std::size_t>(digits[i] - '0')];
        const std::string_view spaces =
            kTwoOfFiveDigits[static_cast<std::size_t>(digits[i + 1] - '0')];
        // Each step writes one bar and then one space, so a pair gives ten elements.
        for (std::size_t k = 0; k < 5; ++k) {
            widths += bars[k] == '1' ? kWide : kNarrow;
            widths += spaces[k] == '1' ? kWide : kNarrow;
        }
    }
    // Stop: wide bar, narrow space, narrow bar.
    widths += {kWide, kNarrow, kNarrow};

    Symbol symbol;
    appendWidths(symbol.modules, widths);
    symbol.texts = {spanOverAll(symbol, digits)};
    return symbol;
}

}  // namespace labrix::barcode
