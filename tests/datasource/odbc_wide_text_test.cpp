#include "datasource/odbc/odbc_wide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace labrix::datasource {
namespace {

TEST(OdbcWideText, EveryCodePage1252ByteSurvivesTheWayThereAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::vector<SQLWCHAR> wide = toOdbcText(all);
    ASSERT_EQ(wide.size(), all.size() + 1);
    EXPECT_EQ(wide.back(), 0);
    EXPECT_EQ(wide[0x80], 0x20AC);  // euro sign
    EXPECT_EQ(wide[0xE4], 0x00E4);  // a umlaut
    EXPECT_EQ(fromOdbcText(wide.data(), all.size()), all);
}

TEST(OdbcWideText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        std::vector<SQLWCHAR> units;
        std::string expected;
    };
    const Case cases[] = {
        {{0x03A9, 'x'}, "?x"},                 // Greek omega
        {{0xD83D, 0xDE00, 'x'}, "?x"},         // a pair outside the basic plane is one character
        {{'a', 0xDE00, 'b', 0xD83D}, "a?b?"},  // broken halves of a pair
        {{0x201E, 0x00DF, 0x0178}, "\x84\xDF\x9F"},
    };
    for (const Case& c : cases) EXPECT_EQ(fromOdbcText(c.units.data(), c.units.size()), c.expected);
}

}  // namespace
}  // namespace labrix::datasource
