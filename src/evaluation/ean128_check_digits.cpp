/*
 * Walks the "(identifier)data" groups of a UCC/EAN-128 content from left to right and writes a
 * fresh check digit after each 00, 01 or 02 group whose data digits are complete. The work is done
 * on a copy, and the scan position moves past each inserted or replaced digit so later groups are
 * found in the grown string.
 */
#include "evaluation/ean128_check_digits.h"

#include <algorithm>

#include "objects/check_digit.h"

namespace labrix::variables {

namespace {

// Data digits before the check digit of the groups that carry one; 0 for other identifiers.
std::size_t dataLengthOf(std::string_view identifier) {
    if (identifier == "00") return 17;
    if (identifier == "01" || identifier == "02") return 13;
    return 0;
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string refreshEan128CheckDigits(std::string_view content) {
    std::string result(content);
    std::size_t open = result.find('(');
    while (open != std::string::npos) {
        // An unclosed "(" ends the scan, and the rest is returned as it stands.
        const std::size_t close = result.find(')', open + 1);
        if (close == std::string::npos) break;
        const std::size_t dataStart = close + 1;
        const std::size_t dataLength =
            dataLengthOf(std::string_view(result).substr(open + 1, close - open - 1));
        std::size_t next = dataStart;
        if (dataLength > 0 && result.size() >= dataStart + dataLength) {
            const std::string data = result.substr(dataStart, dataLength);
            if (allDigits(data)) {
                // The data gets a leading "0", making dataLength + 1 characters, e.g. 14 for the
                // 13 digits of (01).
                const char check =
                    objects::checkDigit("0" + data, static_cast<int>(dataLength) + 1, 3);
                const std::size_t after = dataStart + dataLength;
                // Example: in "(01)1234567890123(10)AB" a "(" follows the 13 digits, so the check
                // digit is inserted; in "(01)12345678901234" the 14th character is replaced.
                if (after == result.size() || result[after] == '(') {
                    result.insert(after, 1, check);
                } else {
                    result[after] = check;
                }
                next = after + 1;
            }
        }
        // When no check digit was written, the search resumes right after ")", so a "(" inside
        // short data is taken as the next group.
        open = result.find('(', next);
    }
    return result;
}

}  // namespace labrix::variables
