/*
 * Encodes EAN-13. Twelve digits get their check digit; thirteen have it verified. The first digit
 * is not drawn: it picks the L/G pattern of the left six digits. The right six use set R, with
 * guard bars at both ends and in the middle.
 */
#include <array>

#include "barcode/ean_digits.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

// The first digit is not drawn as bars: it chooses the number sets of the next six.
constexpr std::array<std::string_view, 10> kLeftHalfSets = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL",
                                                            "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG",
                                                            "LGLGGL", "LGGLGL"};

}  // namespace

std::optional<Symbol> encodeEan13(std::string_view data) {
    const std::optional<std::string> digits = withCheckDigit(data, 13);
    if (!digits) return std::nullopt;
    // Index 0 to 9 is safe here because withCheckDigit only returns digits.
    const std::string_view sets = kLeftHalfSets[static_cast<std::size_t>((*digits)[0] - '0')];

    Symbol symbol;
    symbol.quietLeft = 11;
    symbol.quietRight = 7;
    appendBits(symbol.modules, "101", Module::GuardBar);
    for (std::size_t i = 1; i <= 6; ++i)
        appendBits(symbol.modules, eanDigitBits((*digits)[i], sets[i - 1]));
    appendBits(symbol.modules, "01010", Module::GuardBar);
    for (std::size_t i = 7; i <= 12; ++i)
        appendBits(symbol.modules, eanDigitBits((*digits)[i], 'R'));
    appendBits(symbol.modules, "101", Module::GuardBar);

    // The text spans start at module 3, just after the left guard, and at 50 (3 + 42 + 5). The
    // first digit sits at -7, inside the 11-module left quiet zone.
    symbol.texts = {{digits->substr(0, 1), -7, 7},
                    {digits->substr(1, 6), 3, 42},
                    {digits->substr(7, 6), 50, 42}};
    return symbol;
}

}  // namespace labrix::barcode
