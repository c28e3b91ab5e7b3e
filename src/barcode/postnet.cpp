#include <array>
#include <string>

#include "barcode/ean_digits.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

// Five bars per digit, '1' a full bar and '0' a half bar; each bar is followed by a space of
// the same width.
constexpr std::array<std::string_view, 10> kDigits = {"11000", "00011", "00101", "00110", "01001",
                                                      "01010", "01100", "10001", "10010", "10100"};

void appendBar(Symbol& symbol, bool full) {
    symbol.modules.push_back(full ? Module::Bar : Module::HalfBar);
    symbol.modules.push_back(Module::Space);
}

}  // namespace

std::optional<Symbol> encodePostnet(std::string_view data) {
    if ((data.size() != 5 && data.size() != 9 && data.size() != 11) || !allDigits(data))
        return std::nullopt;
    int sum = 0;
    for (const char digit : data) sum += digit - '0';
    const std::string digits = std::string(data) + static_cast<char>('0' + (10 - sum % 10) % 10);

    // The clear zone is 1/8 inch at the nominal pitch of 22 bars per inch.
    Symbol symbol;
    symbol.quietLeft = 6;
    symbol.quietRight = 6;
    appendBar(symbol, true);
    for (const char digit : digits)
        for (const char bar : kDigits[static_cast<std::size_t>(digit - '0')])
            appendBar(symbol, bar == '1');
    symbol.modules.push_back(Module::Bar);
    symbol.texts = {spanOverAll(symbol, std::string(data))};
    return symbol;
}

}  // namespace labrix::barcode
