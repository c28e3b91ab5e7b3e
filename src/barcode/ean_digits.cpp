/*
 * Digit helpers shared by the EAN encoders: the three 7-module number sets, the GS1 modulo-10
 * check digit, and completing or verifying a digit string against that digit.
 */
#include "barcode/ean_digits.h"

#include <algorithm>
#include <array>

namespace labrix::barcode {

namespace {

constexpr std::array<std::string_view, 10> kSetL = {"0001101", "0011001", "0010011", "0111101",
                                                    "0100011", "0110001", "0101111", "0111011",
                                                    "0110111", "0001011"};
constexpr std::array<std::string_view, 10> kSetG = {"0100111", "0110011", "0011011", "0100001",
                                                    "0011101", "0111001", "0000101", "0010001",
                                                    "0001001", "0010111"};
// Each R pattern is the bitwise inverse of the L pattern for the same digit, and each G pattern is
// that R pattern reversed.
constexpr std::array<std::string_view, 10> kSetR = {"1110010", "1100110", "1101100", "1000010",
                                                    "1011100", "1001110", "1010000", "1000100",
                                                    "1001000", "1110100"};

}  // namespace

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

char gs1CheckDigit(std::string_view digits) {
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        // 4 - weight toggles between 3 and 1.
        weight = 4 - weight;
    }
    // For "123" the weights are 3, 1, 3 from the right: 9 + 2 + 3 = 14, so the digit is (10 - 4) %
    // 10 = 6. The outer % 10 turns a sum ending in 0 into digit 0 rather than 10.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::optional<std::string> withCheckDigit(std::string_view data, std::size_t fullLength) {
    if (!allDigits(data)) return std::nullopt;
    if (data.size() + 1 == fullLength) return std::string(data) + gs1CheckDigit(data);
    // Full-length data is kept only when its last digit matches. Every other length, empty
    // included, gives nothing.
    if (data.size() == fullLength && gs1CheckDigit(data.substr(0, fullLength - 1)) == data.back())
        return std::string(data);
    return std::nullopt;
}

std::string_view eanDigitBits(char digit, char set) {
    const auto index = static_cast<std::size_t>(digit - '0');
    // digit must be '0'–'9'. Any set other than 'L' or 'G' gives the R pattern.
    switch (set) {
        case 'L':
            return kSetL[index];
        case 'G':
            return kSetG[index];
        default:
            return kSetR[index];
    }
}

}  // namespace labrix::barcode
