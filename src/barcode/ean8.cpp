/*
 * Encodes EAN-8: seven digits get their check digit, eight have it verified. The four left digits
 * use set L and the four right digits set R, framed by guard bars.
 */
#include "barcode/ean_digits.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

std::optional<Symbol> encodeEan8(std::string_view data) {
    const std::optional<std::string> digits = withCheckDigit(data, 8);
    if (!digits) return std::nullopt;

    Symbol symbol;
    symbol.quietLeft = 7;
    symbol.quietRight = 7;
    appendBits(symbol.modules, "101", Module::GuardBar);
    for (std::size_t i = 0; i < 4; ++i) appendBits(symbol.modules, eanDigitBits((*digits)[i], 'L'));
    appendBits(symbol.modules, "01010", Module::GuardBar);
    for (std::size_t i = 4; i < 8; ++i) appendBits(symbol.modules, eanDigitBits((*digits)[i], 'R'));
    appendBits(symbol.modules, "101", Module::GuardBar);

    // The right digits start at module 36: 3 guard modules + 28 + 5 centre modules.
    symbol.texts = {{digits->substr(0, 4), 3, 28}, {digits->substr(4, 4), 36, 28}};
    return symbol;
}

}  // namespace labrix::barcode
