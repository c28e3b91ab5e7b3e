/*
 * Encodes the two- and five-digit EAN add-on symbols and appends one to a main symbol. A value
 * computed from the digits picks their L/G pattern. The add-on starts with a 1011 guard and
 * separates digits with 01. withAddOn moves the add-on's modules and text spans behind the main
 * symbol after a gap of spaces.
 */
#include <array>

#include "barcode/ean_digits.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

constexpr std::array<std::string_view, 4> kTwoDigitSets = {"LL", "LG", "GL", "GG"};
constexpr std::array<std::string_view, 10> kFiveDigitSets = {
    "GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL", "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

std::string_view numberSets(std::string_view digits) {
    // Two digits: the number modulo 4 picks the pattern, so "05" gives 5 % 4 = 1, which is "LG".
    if (digits.size() == 2)
        return kTwoDigitSets[static_cast<std::size_t>(((digits[0] - '0') * 10 + digits[1] - '0') %
                                                      4)];
    // Weight 3 on the first, third and fifth digits and 9 on the others. For "12345": 3·9 + 9·6 =
    // 81, so index 1, "GLGLL".
    const int sum =
        3 * (digits[0] + digits[2] + digits[4] - 3 * '0') + 9 * (digits[1] + digits[3] - 2 * '0');
    return kFiveDigitSets[static_cast<std::size_t>(sum % 10)];
}

}  // namespace

std::optional<Symbol> encodeEanAddOn(std::string_view digits) {
    // Only exactly two or five digits are accepted; any other length, or a non-digit, gives
    // nothing.
    if ((digits.size() != 2 && digits.size() != 5) || !allDigits(digits)) return std::nullopt;
    const std::string_view sets = numberSets(digits);

    Symbol symbol;
    symbol.quietLeft = 7;
    symbol.quietRight = 5;
    appendBits(symbol.modules, "1011", Module::AddOnBar);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) appendBits(symbol.modules, "01", Module::AddOnBar);
        appendBits(symbol.modules, eanDigitBits(digits[i], sets[i]), Module::AddOnBar);
    }
    // One text span covers every module of the add-on.
    symbol.texts = {
        TextSpan{std::string(digits), 0, static_cast<int>(symbol.modules.size()), true}};
    return symbol;
}

Symbol withAddOn(Symbol main, const Symbol& addOn, int gapModules) {
    // The module where the add-on begins; the add-on's text spans are shifted by it.
    const int offset = static_cast<int>(main.modules.size()) + gapModules;
    main.modules.insert(main.modules.end(), static_cast<std::size_t>(gapModules), Module::Space);
    main.modules.insert(main.modules.end(), addOn.modules.begin(), addOn.modules.end());
    for (TextSpan span : addOn.texts) {
        span.firstModule += offset;
        main.texts.push_back(std::move(span));
    }
    // The gap is made of real space modules, and the combined symbol takes the add-on's right
    // quiet zone.
    main.quietRight = addOn.quietRight;
    return main;
}

}  // namespace labrix::barcode
