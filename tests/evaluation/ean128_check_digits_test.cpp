/*
 * Checks refreshEan128CheckDigits on bracketed identifier strings. Groups (00), (01) and (02) get
 * a check digit once their data is complete: it is appended, replaces a wrong one, or is inserted
 * before the next group. Other groups, data that is short or not all digits, malformed identifiers
 * and the empty string are returned unchanged.
 */
#include <gtest/gtest.h>

#include "evaluation/ean128_check_digits.h"

namespace {

using labrix::variables::refreshEan128CheckDigits;

// (00) carries 17 data digits and (01) or (02) carry 13 before the check digit, as the appended
// cases show: 0401234567890 gains 1, and 34012345000000001 gains 7.
TEST(RefreshEan128CheckDigits, PutsTheDigitAfterTheDataOfGroups00To02) {
    const struct {
        const char* content;
        const char* refreshed;
    } cases[] = {
        {"(01)0401234567890", "(01)04012345678901"},              // appended
        {"(01)04012345678909", "(01)04012345678901"},             // replaced
        {"(01)0401234567890(10)A1", "(01)04012345678901(10)A1"},  // inserted before a group
        {"(01)04012345678909(10)A1", "(01)04012345678901(10)A1"},
        {"(02)0401234567890(37)12", "(02)04012345678901(37)12"},
        {"(00)34012345000000001", "(00)340123450000000017"},
        {"(10)AB(00)340123450000000010(01)0401234567890",
         "(10)AB(00)340123450000000017(01)04012345678901"},
        {"(10)0401234567890", "(10)0401234567890"},  // no check digit
        {"(1)0401234567890", "(1)0401234567890"},
        {"(01)040123456789", "(01)040123456789"},  // data incomplete
        {"(01)040123(10)A1", "(01)040123(10)A1"},
        {"(01)04012345678X0", "(01)04012345678X0"},  // not all digits
        {"(01", "(01"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(refreshEan128CheckDigits(c.content), c.refreshed);
    }
}

}  // namespace
