/*
 * Encodes UPC-A: the data is completed to 12 digits with a check digit, or refused. The pattern is
 * a start guard, six left digits in set L, a centre guard, six right digits in set R and an end
 * guard. The outer digits are drawn as guard bars and printed in the quiet zones.
 */
#include "barcode/ean_digits.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

std::optional<Symbol> encodeUpcA(std::string_view data) {
    const std::optional<std::string> digits = withCheckDigit(data, 12);
    if (!digits) return std::nullopt;

    // The number system digit and the check digit are printed outside; their bars reach down
    // like the guards.
    Symbol symbol;
    // Nine modules leave room for the 7-module digit printed outside each end.
    symbol.quietLeft = 9;
    symbol.quietRight = 9;
    appendBits(symbol.modules, "101", Module::GuardBar);
    appendBits(symbol.modules, eanDigitBits((*digits)[0], 'L'), Module::GuardBar);
    for (std::size_t i = 1; i < 6; ++i) appendBits(symbol.modules, eanDigitBits((*digits)[i], 'L'));
    appendBits(symbol.modules, "01010", Module::GuardBar);
    for (std::size_t i = 6; i < 11; ++i)
        appendBits(symbol.modules, eanDigitBits((*digits)[i], 'R'));
    appendBits(symbol.modules, eanDigitBits((*digits)[11], 'R'), Module::GuardBar);
    appendBits(symbol.modules, "101", Module::GuardBar);

    // Positions follow the 95-module pattern: 3 guard, 6 × 7 digits, 5 centre, 6 × 7, 3 guard.
    // Digits 1 to 5 start at module 10, digits 6 to 10 start at 50, and the last digit sits at 95,
    // past the end guard.
    symbol.texts = {{digits->substr(0, 1), -7, 7},
                    {digits->substr(1, 5), 10, 35},
                    {digits->substr(6, 5), 50, 35},
                    {digits->substr(11, 1), 95, 7}};
    return symbol;
}

}  // namespace labrix::barcode
