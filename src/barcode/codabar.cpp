/*
 * Encodes Codabar. The letters a to d are upper-cased. Start and stop characters A are added when
 * neither end has one. Every character, start and stop included, becomes seven wide/narrow
 * elements, with one narrow space between characters.
 */
#include <string>

#include "barcode/encoders.h"
#include "barcode/wide_narrow.h"

namespace labrix::barcode {

namespace {

constexpr std::string_view kCharacters = "0123456789-$:/.+ABCD";
// Seven elements each, bar first; '1' marks a wide element.
constexpr std::string_view kPatterns[] = {"0000011", "0000110", "0001001", "1100000", "0010010",
                                          "1000010", "0100001", "0100100", "0110000", "1001000",
                                          "0001100", "0011000", "1000101", "1010001", "1010100",
                                          "0010101", "0011010", "0101001", "0001011", "0001110"};

bool isStartStop(char c) { return c >= 'A' && c <= 'D'; }

}  // namespace

std::optional<Symbol> encodeCodabar(std::string_view data) {
    if (data.empty()) return std::nullopt;
    std::string full(data);
    for (char& c : full)
        if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
    // Both ends are added only when neither end is A to D, so "123" becomes "A123A". Data with one
    // end marked and the other not is refused by the check below.
    if (!isStartStop(full.front()) && !isStartStop(full.back())) full = "A" + full + "A";
    if (full.size() < 3 || !isStartStop(full.front()) || !isStartStop(full.back()))
        return std::nullopt;

    Symbol symbol;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const std::size_t index = kCharacters.find(full[i]);
        // Start/stop letters are allowed only at the two ends; one anywhere in between fails the
        // whole encoding.
        const bool inside = i > 0 && i + 1 < full.size();
        if (index == std::string_view::npos || (inside && isStartStop(full[i])))
            return std::nullopt;
        if (i > 0) symbol.modules.push_back(Module::Space);
        appendWidths(symbol.modules, wideNarrowWidths(kPatterns[index]));
    }
    // The caption is the data as given, without added start/stop letters and without upper-casing.
    symbol.texts = {spanOverAll(symbol, std::string(data))};
    return symbol;
}

}  // namespace labrix::barcode
