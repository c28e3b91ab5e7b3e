/*
 * Computes modulo-10 check digits. checkDigit weighs alternate positions and sums them.
 * upcECheckDigit first expands UPC-E data to its 11-digit UPC-A form, then calls checkDigit on "0"
 * plus that number over 12 characters with weight 3.
 */
#include "objects/check_digit.h"

#include <string>

namespace labrix::objects {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// UPC-E zero suppression undone: the last of the six digits says where the zeros of the
// manufacturer and item numbers were taken out.
std::string expandUpcE(std::string_view e) {
    const char numberSystem = e[0];
    const std::string_view d = e.substr(1, 6);
    // The sixth data digit chooses the layout, and every branch gives 11 digits. Example:
    // "0123456" ends in 6, so it takes the default branch: "0" + "12345" + "0000" + "6" =
    // "01234500006".
    switch (d[5]) {
    case '0':
    case '1':
    case '2':
        return std::string{numberSystem} + std::string(d.substr(0, 2)) + d[5] + "0000" +
               std::string(d.substr(2, 3));
    case '3':
        return std::string{numberSystem} + std::string(d.substr(0, 3)) + "00000" +
               std::string(d.substr(3, 2));
    case '4':
        return std::string{numberSystem} + std::string(d.substr(0, 4)) + "00000" + d[4];
    default:
        return std::string{numberSystem} + std::string(d.substr(0, 5)) + "0000" + d[5];
    }
}

}  // namespace

char checkDigit(std::string_view digits, int n, int weight) {
    // A negative n, or one longer than the text, gives '0'.
    if (n < 0 || static_cast<std::size_t>(n) > digits.size()) return '0';
    long long sum = 0;
    for (int i = 1; i <= n; ++i) {
        const char c = digits[static_cast<std::size_t>(i - 1)];
        if (!isDigit(c)) return '0';
        const int digit = c - '0';
        // Example with weight 3 over "400638133393": the odd positions sum to 20, the even ones to
        // 23 × 3 = 69, 89 in all, remainder 9, check digit 1.
        sum += i % 2 == 1 ? digit : static_cast<long long>(digit) * weight;
    }
    // The extra + 10 keeps the remainder in 0 to 9 when a negative weight makes the sum negative;
    // the outer % 10 turns a remainder of 0 into the digit 0.
    const long long remainder = ((sum % 10) + 10) % 10;
    return static_cast<char>('0' + (10 - remainder) % 10);
}

char upcECheckDigit(std::string_view sevenDigits) {
    // Only the first seven characters are read, and any non-digit among them gives '0'.
    if (sevenDigits.size() < 7) return '0';
    for (const char c : sevenDigits.substr(0, 7))
        if (!isDigit(c)) return '0';
    const std::string upcA = expandUpcE(sevenDigits);
    // Example: "0123456" expands to "01234500006", and "0" plus that sums to 9 + 12 × 3 = 45,
    // which gives check digit 5.
    return checkDigit("0" + upcA, 12, 3);
}

}  // namespace labrix::objects
