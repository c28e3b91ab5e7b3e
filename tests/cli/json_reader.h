#pragma once

// A strict little JSON reader for the tests: it proves that what labrix-cli prints is valid
// JSON and lets a test look values up by member name. Numbers keep their text so a test can
// check that a double reads back exactly.

#include <string>
#include <string_view>
#include <vector>

namespace labrix::testing {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    std::string text;  // a string's UTF-8 value, or a number as written
    std::vector<JsonValue> elements;      // of an array, or the member values of an object
    std::vector<std::string> memberNames;  // of an object, in written order

    // Member by name; throws std::out_of_range when there is none.
    const JsonValue& operator[](std::string_view name) const;
    const JsonValue& operator[](std::size_t index) const { return elements.at(index); }
    double number() const;
};

// Throws std::runtime_error at the first byte that is not valid JSON (trailing text included).
JsonValue parseJson(std::string_view text);

}  // namespace labrix::testing
