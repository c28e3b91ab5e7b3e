/*
 * Encodes Code 39: the start pattern, nine wide/narrow elements for each character, an optional
 * modulo-43 check character and the stop pattern. One narrow space separates each pair of
 * characters.
 */
#include <string>

#include "barcode/encoders.h"
#include "barcode/wide_narrow.h"

namespace labrix::barcode {

namespace {

// In the order of the check character values 0 to 42; '*' is the start and stop character.
constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// Nine elements each, bar first; '1' marks a wide element.
constexpr std::string_view kPatterns[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
    "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
    "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
    "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
    "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
    "011010000", "010000101", "110000100", "011000100", "010101000", "010100010", "010001010",
    "000101010"};
constexpr std::string_view kStartStop = "010010100";

}  // namespace

std::optional<Symbol> encodeCode39(std::string_view data, bool withCheckCharacter) {
    if (data.empty()) return std::nullopt;
    std::size_t sum = 0;
    Symbol symbol;
    appendWidths(symbol.modules, wideNarrowWidths(kStartStop));
    const auto appendCharacter = [&symbol](std::string_view pattern) {
        symbol.modules.push_back(Module::Space);
        appendWidths(symbol.modules, wideNarrowWidths(pattern));
    };
    for (const char c : data) {
        // Lower-case letters and '*' are not in the table, so either one fails the encoding.
        const std::size_t value = kCharacters.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        sum += value;
        appendCharacter(kPatterns[value]);
    }
    // The check character is the sum of the characters' table positions modulo 43. For "AB", 10 +
    // 11 = 21, which selects 'L'.
    if (withCheckCharacter) appendCharacter(kPatterns[sum % 43]);
    appendCharacter(kStartStop);
    // The caption is the data alone, without the start/stop asterisks or the check character.
    symbol.texts = {spanOverAll(symbol, std::string(data))};
    return symbol;
}

}  // namespace labrix::barcode
