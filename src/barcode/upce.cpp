/*
 * Encodes zero-suppressed UPC-E. It takes 7 or 8 digits beginning with number system 0 or 1. The
 * check digit is computed on the expanded UPC-A number and must match an eighth digit if one is
 * given. The check digit also picks the L/G pattern of the six data digits, which lie between a
 * 3-module start guard and a 6-module end guard.
 */
#include <array>

#include "barcode/ean_digits.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

// Number sets of the six digits by check digit, for number system 0; system 1 swaps L and G.
constexpr std::array<std::string_view, 10> kSetsSystem0 = {"GGGLLL", "GGLGLL", "GGLLGL", "GGLLLG",
                                                           "GLGGLL", "GLLGGL", "GLLLGG", "GLGLGL",
                                                           "GLGLLG", "GLLGLG"};

// The UPC-A number without its check digit that a zero-suppressed UPC-E number stands for.
std::string expandToUpcA(std::string_view system, std::string_view six) {
    const std::string s(six);
    // The last digit picks the expansion. For system 0, "123450" gives "01200000345", "123453"
    // gives "01230000045", and "123455" gives "01234500005".
    switch (six[5]) {
        case '0':
        case '1':
        case '2':
            return std::string(system) + s.substr(0, 2) + s[5] + "0000" + s.substr(2, 3);
        case '3':
            return std::string(system) + s.substr(0, 3) + "00000" + s.substr(3, 2);
        case '4':
            return std::string(system) + s.substr(0, 4) + "00000" + s[4];
        default:
            return std::string(system) + s.substr(0, 5) + "0000" + s[5];
    }
}

}  // namespace

std::optional<Symbol> encodeUpcE(std::string_view data) {
    if ((data.size() != 7 && data.size() != 8) || !allDigits(data) ||
        (data[0] != '0' && data[0] != '1'))
        return std::nullopt;
    const char check = gs1CheckDigit(expandToUpcA(data.substr(0, 1), data.substr(1, 6)));
    // A given check digit must equal the computed one; 7 digits get it appended.
    if (data.size() == 8 && data[7] != check) return std::nullopt;
    const std::string digits = std::string(data.substr(0, 7)) + check;

    // The check digit is a digit character, so it indexes the ten patterns directly.
    const std::string_view sets = kSetsSystem0[static_cast<std::size_t>(check - '0')];
    Symbol symbol;
    symbol.quietLeft = 9;
    // The pattern is 3 + 42 + 6 = 51 modules. The check digit is printed at 51 in the right quiet
    // zone, which is exactly 7 modules, the width of its text.
    symbol.quietRight = 7;
    appendBits(symbol.modules, "101", Module::GuardBar);
    for (std::size_t i = 0; i < 6; ++i) {
        // Number system 1 takes each pattern with L and G swapped.
        const char set = digits[0] == '0' ? sets[i] : (sets[i] == 'L' ? 'G' : 'L');
        appendBits(symbol.modules, eanDigitBits(digits[i + 1], set));
    }
    appendBits(symbol.modules, "010101", Module::GuardBar);

    symbol.texts = {
        {digits.substr(0, 1), -7, 7}, {digits.substr(1, 6), 3, 42}, {digits.substr(7, 1), 51, 7}};
    return symbol;
}

}  // namespace labrix::barcode
