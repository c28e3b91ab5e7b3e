/*
 * Encodes Code 93 for full ASCII. Each byte becomes one value, or a shift value plus a letter
 * value. Two weighted modulo-47 check values are appended. Each value is drawn as nine bit-modules
 * between the start and stop patterns, and a single termination bar closes the symbol.
 */
#include <array>
#include <string>
#include <vector>

#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

// Values 0 to 42 are the characters below; 43 to 46 the shifts ($), (%), (/) and (+).
constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kShiftDollar = 43, kShiftPercent = 44, kShiftSlash = 45, kShiftPlus = 46;

constexpr std::array<std::string_view, 47> kPatterns = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010",
    "101010000", "100010010", "100001010", "110101000", "110100100", "110100010", "110010100",
    "110010010", "110001010", "101101000", "101100100", "101100010", "100110100", "100011010",
    "101011000", "101001100", "101000110", "100101100", "100010110", "110110100", "110110010",
    "110101100", "110100110", "110010110", "110011010", "101101100", "101100110", "100110110",
    "100111010", "100101110", "111010100", "111010010", "111001010", "101101110", "101110110",
    "110101110", "100100110", "111011010", "111010110", "100110010"};
constexpr std::string_view kStartStop = "101011110";

// The value of a letter is its distance from 'A' plus 10, so 'A' is 10.
int letterValue(int offset) { return 10 + offset; }

// The one or two values of a character of full ASCII.
std::vector<int> valuesOf(unsigned char c) {
    // Bytes found in the table, such as ' ', '$' or '%', return here, so the ranges below only
    // reach the shifted bytes. For example, byte 1 gives ($)A, '!' gives (/)A and 'a' gives (+)A.
    const std::size_t direct = kCharacters.find(static_cast<char>(c));
    if (direct != std::string_view::npos) return {static_cast<int>(direct)};
    if (c == 0) return {kShiftPercent, letterValue('U' - 'A')};
    if (c <= 26) return {kShiftDollar, letterValue(c - 1)};
    if (c <= 31) return {kShiftPercent, letterValue(c - 27)};
    if (c <= 44) return {kShiftSlash, letterValue(c - 33)};
    if (c == 58) return {kShiftSlash, letterValue('Z' - 'A')};
    if (c <= 63) return {kShiftPercent, letterValue(c - 59 + 'F' - 'A')};
    if (c == 64) return {kShiftPercent, letterValue('V' - 'A')};
    if (c <= 95) return {kShiftPercent, letterValue(c - 91 + 'K' - 'A')};
    if (c == 96) return {kShiftPercent, letterValue('W' - 'A')};
    if (c <= 122) return {kShiftPlus, letterValue(c - 97)};
    if (c <= 127) return {kShiftPercent, letterValue(c - 123 + 'P' - 'A')};
    // Bytes above 127 have no encoding, and the empty result fails the data.
    return {};
}

// Weights run 1, 2, … up to maxWeight from the rightmost value and then restart at 1. For {10, 11}
// the sum is 11·1 + 10·2 = 31.
int checkValue(const std::vector<int>& values, int maxWeight) {
    int sum = 0;
    int weight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sum += *it * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

}  // namespace

std::optional<Symbol> encodeCode93(std::string_view data) {
    if (data.empty()) return std::nullopt;
    std::vector<int> values;
    for (const char c : data) {
        const std::vector<int> more = valuesOf(static_cast<unsigned char>(c));
        if (more.empty()) return std::nullopt;
        values.insert(values.end(), more.begin(), more.end());
    }
    values.push_back(checkValue(values, 20));
    // The second check value, with weights up to 15, also covers the first check value, so the two
    // must be computed in this order.
    values.push_back(checkValue(values, 15));

    Symbol symbol;
    appendBits(symbol.modules, kStartStop);
    for (const int value : values)
        appendBits(symbol.modules, kPatterns[static_cast<std::size_t>(value)]);
    appendBits(symbol.modules, kStartStop);
    appendBits(symbol.modules, "1");  // termination bar
    symbol.texts = {spanOverAll(symbol, std::string(data))};
    return symbol;
}

}  // namespace labrix::barcode
