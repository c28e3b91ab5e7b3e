/*
 * Checks the two stages of Code 128 encoding against fixed tables. segmentCode128 splits a text
 * into runs, each preceded by a marker byte. code128Values turns such marked data, a starting code
 * set and a GS1 flag into the list of symbol values. Each table row holds its own input and the
 * exact expected output, and a failure reports the row's input or description.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcode/code128_values.h"
#include "barcode/segment_code128.h"

namespace labrix::barcode {
namespace {

TEST(SegmentCode128, SplitsIntoCodeSetSegments) {
    struct Case {
        std::string text;
        std::string segments;
    };
    // The expectations show that parentheses are dropped from the text and that even runs of
    // digits get a marker of their own. A digit left over after an even run joins the letters that
    // follow it, a marker byte found in the text is written twice, and text made only of
    // parentheses gives an empty result.
    const Case cases[] = {
        {"12345678",
         "\xE3"
         "12345678"},
        {"ABC123",
         "\xE4"
         "ABC"
         "\xE3"
         "12"
         "\xE4"
         "3"},
        {"abc",
         "\xE4"
         "abc"},
        {"(01)",
         "\xE3"
         "01"},
        {"()", ""},
        {"", ""},
        {"123A",
         "\xE3"
         "12"
         "\xE4"
         "3A"},
        {"AB\x01"
         "C",
         "\xE4"
         "AB"
         "\xE5"
         "\x01"
         "C"},
        {"\x01"
         "a",
         "\xE4"
         "\x01"
         "a"},  // the first character always opens code set B
        {"a\xFC",
         "\xE4"
         "a"
         "\xE5"
         "\xFC"},  // bytes from 128 count as control characters
        {"\x01"
         "x1234",
         "\xE4"
         "\x01"
         "x"
         "\xE3"
         "1234"},
        {"B\xE4r",
         "\xE4"
         "B"
         "\xE5"
         "\xE4\xE4"
         "\xE4"
         "r"},  // "ä" is the byte of a marker
        {"(10)AB12\xE6(00)34",
         "\xE3"
         "10"
         "\xE4"
         "AB"
         "\xE3"
         "12"
         "\xE5"
         "\xE6"
         "\xE3"
         "0034"},
    };
    for (const Case& c : cases) EXPECT_EQ(segmentCode128(c.text), c.segments) << c.text;
}

TEST(Code128Values, FollowsTheMarkersAndSwitchesWhereASetCannotHoldACharacter) {
    struct Case {
        const char* what;
        std::string data;
        CodeSet start;
        bool gs1;
        std::vector<int> values;
    };
    // Each row gives the marked data, the set to start in and whether GS1 rules apply. The "start
    // C cannot hold a letter" row shows that the first value follows the set actually opened when
    // the requested set cannot hold the first character.
    const Case cases[] = {
        {"marker to C",
         "A\xE3"
         "1234",
         CodeSet::B,
         false,
         {104, 33, 99, 12, 34}},
        {"marker to A for a control character",
         "AB\xE5\x01"
         "C",
         CodeSet::B,
         false,
         {104, 33, 34, 101, 65, 35}},
        {"start C cannot hold a letter", "A1", CodeSet::C, false, {104, 33, 17}},
        {"a lone digit leaves C", "123", CodeSet::C, false, {105, 12, 100, 19}},
        {"lower case leaves A", "Ab", CodeSet::A, false, {103, 33, 100, 66}},
        {"extended byte with FNC4", "\xFC", CodeSet::B, false, {104, 100, 92}},
        {"extended control byte with FNC4 in A", "\x81", CodeSet::B, false, {103, 101, 65}},
        {"FNC1 first, separator as FNC1",
         "10\xE6"
         "00",
         CodeSet::C,
         true,
         {105, 102, 10, 102, 0}},
        {"separator in the set in use",
         "A\xE3\xE6"
         "12",
         CodeSet::B,
         true,
         {104, 102, 33, 102, 99, 12}},
        {"leading and trailing separators dropped",
         "\xE6"
         "12\xE6",
         CodeSet::C,
         true,
         {105, 102, 12}},
        {"a doubled marker is the character",
         "B\xE5\xE4\xE4\xE4r",
         CodeSet::B,
         false,
         {104, 34, 100, 68, 82}},
        {"parentheses left out", "(01)23", CodeSet::C, true, {105, 102, 1, 23}},
    };
    for (const Case& c : cases) {
        // ASSERT ends the test at the first row that has no encoding, before the empty optional is
        // dereferenced.
        const std::optional<std::vector<int>> values = code128Values(c.data, c.start, c.gs1);
        ASSERT_TRUE(values.has_value()) << c.what;
        EXPECT_EQ(*values, c.values) << c.what;
    }
}

}  // namespace
}  // namespace labrix::barcode
