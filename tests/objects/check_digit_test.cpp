#include "objects/check_digit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace labrix::objects {
namespace {

struct CheckDigitCase {
    std::string digits;
    int n;
    int weight;
    char expected;
};

TEST(CheckDigitTest, WeightsEvenPositionsFromTheLeft) {
    const CheckDigitCase cases[] = {
        {"400638133393", 12, 3, '1'},            // EAN-13
        {"09638507", 8, 3, '4'},                 // EAN-8 with the "0" in front
        {"003600029145", 12, 3, '2'},            // UPC-A with the "0" in front
        {"034012345000000001", 18, 3, '7'},      // SSCC (group 00) with the "0" in front
        {"34567890123456789", 17, 2, '5'},       // weight 2
        {"000000000000", 12, 3, '0'},            // sum 0 gives 0, not 10
        {"4006381333931999", 12, 3, '1'},        // characters after n do not count
        {"40063813339A", 12, 3, '0'},            // a non-digit gives "0"
        {"40063813339", 12, 3, '0'},             // fewer than n characters
        {"", 0, 3, '0'},
    };
    for (const CheckDigitCase& c : cases)
        EXPECT_EQ(checkDigit(c.digits, c.n, c.weight), c.expected) << c.digits;
}

// Expected digits as zint computes them for UPC-E, one case per kind of zero suppression.
TEST(CheckDigitTest, UpcEUsesTheExpandedUpcANumber) {
    const std::pair<std::string, char> cases[] = {
        {"0123450", '5'}, {"0123451", '4'}, {"0123452", '3'}, {"0123453", '1'},
        {"0123454", '3'}, {"0123455", '8'}, {"0123459", '6'}, {"0425261", '4'},
        {"1234567", '0'}, {"1987654", '4'}, {"0000000", '0'},
        {"042526A", '0'}, {"042526", '0'},
    };
    for (const auto& [digits, expected] : cases)
        EXPECT_EQ(upcECheckDigit(digits), expected) << digits;
}

}  // namespace
}  // namespace labrix::objects
