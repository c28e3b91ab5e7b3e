/*
 * Drives JsonWriter through sequences of begin, key, write and end calls and checks the text it
 * builds, either literally or by reading it back with the test JSON reader.
 */
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json_reader.h"

namespace labrix::cli {
namespace {

// A block array or object puts each element on its own line, indented two spaces per level, while
// an Inline array stays on one line with ", " between elements. Empty containers are written as []
// and {}, and the text ends with a newline.
TEST(JsonWriter, NestsBlocksAndInlineArraysWithSeparators) {
    JsonWriter json;
    json.beginObject();
    json.key("a");
    json.writeInteger(-7);
    json.key("empty");
    json.beginArray();
    json.endArray();
    json.key("bytes");
    json.beginArray(JsonWriter::Layout::Inline);
    json.writeInteger(0);
    json.writeInteger(255);
    json.endArray();
    json.key("list");
    json.beginArray();
    json.beginObject();
    json.key("ok");
    json.writeBool(true);
    json.endObject();
    json.beginObject();
    json.endObject();
    json.endArray();
    json.endObject();

    EXPECT_EQ(json.text(),
              "{\n"
              "  \"a\": -7,\n"
              "  \"empty\": [],\n"
              "  \"bytes\": [0, 255],\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"ok\": true\n"
              "    },\n"
              "    {}\n"
              "  ]\n"
              "}\n");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
    // NUL is appended as a separate one-character string, since a literal would end at its first
    // NUL; the explicit length 7 keeps the leading part exact.
    const std::string raw = std::string("\"\\\r\n\t\x01\x1f", 7) + std::string(1, '\0') + "\xC3\xA4\xE2\x82\xAC";
    JsonWriter json;
    json.beginArray();
    json.writeString(raw);
    json.endArray();

    EXPECT_NE(json.text().find(R"("\"\\\r\n\t\u0001\u001f\u0000)" "\xC3\xA4\xE2\x82\xAC\""), std::string::npos)
        << json.text();
    EXPECT_EQ(testing::parseJson(json.text())[0].text, raw);
}

TEST(JsonWriter, DoublesReadBackExactly) {
    // Covers a negative zero, a fraction with no exact binary form, the smallest subnormal
    // (5e-324) and the largest finite double.
    const double cases[] = {0.0, -0.0, 0.1, 70.0, 37.5, 2.0 / 3.0, -100000.0, 1e-300, 5e-324,
                            std::numeric_limits<double>::max(), 123456789.123456789};
    JsonWriter json;
    json.beginArray();
    for (const double value : cases) json.writeNumber(value);
    json.endArray();

    const testing::JsonValue parsed = testing::parseJson(json.text());
    ASSERT_EQ(parsed.elements.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(parsed[i].number(), cases[i]) << parsed[i].text;
        // -0.0 == 0.0 compares true, so only the sign bit shows that negative zero kept its sign.
        EXPECT_EQ(std::signbit(parsed[i].number()), std::signbit(cases[i])) << parsed[i].text;
    }
    // A whole value is written with no fraction: 70.0 becomes "70".
    EXPECT_EQ(parsed[3].text, "70");
}

// JSON has no NaN or infinity, so both are written as null.
TEST(JsonWriter, NonFiniteDoublesBecomeNull) {
    JsonWriter json;
    json.beginArray();
    json.writeNumber(std::numeric_limits<double>::quiet_NaN());
    json.writeNumber(-std::numeric_limits<double>::infinity());
    json.endArray();

    const testing::JsonValue parsed = testing::parseJson(json.text());
    EXPECT_EQ(parsed[0].type, testing::JsonValue::Type::Null);
    EXPECT_EQ(parsed[1].type, testing::JsonValue::Type::Null);
}

}  // namespace
}  // namespace labrix::cli
