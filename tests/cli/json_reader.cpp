/*
 * Parses JSON by recursive descent: Parser walks the text with one byte offset, parseValue chooses
 * by the first non-space byte, and objects and arrays call back into parseValue for their
 * elements. document accepts one value followed only by whitespace. Any error throws
 * std::runtime_error with the byte offset reached. An object keeps its names and values in two
 * parallel vectors with equal indices; numbers stay as written text, which number() converts when
 * asked. Lookups by name scan the names in order and return the first match.
 */
#include "json_reader.h"

#include <charconv>
#include <stdexcept>

namespace labrix::testing {
namespace {

class Parser {
public:
    // text_ is a view: the parsed text must outlive the Parser, which parseJson ensures by using
    // it only within the call.
    explicit Parser(std::string_view text) : text_(text) {}

    // After the value only whitespace may follow, so "1 2" fails with "text after the value" at
    // offset 2.
    JsonValue document() {
        JsonValue value = parseValue();
        skipSpace();
        if (position_ != text_.size()) fail("text after the value");
        return value;
    }

private:
    // The offset is in bytes from the start of the text, at the point the error was found.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("invalid JSON at " + std::to_string(position_) + ": " + what);
    }

    // Only the four whitespace characters of JSON are skipped.
    void skipSpace() {
        while (position_ < text_.size() && std::string_view(" \t\r\n").find(text_[position_]) != std::string_view::npos)
            ++position_;
    }

    // Every structural check goes through peek, so whitespace before any token is skipped, and
    // running out of text throws "unexpected end" instead of reading past the end.
    char peek() {
        skipSpace();
        if (position_ == text_.size()) fail("unexpected end");
        return text_[position_];
    }

    // substr clamps at the end of the text, so "tru" at the end compares unequal and fails instead
    // of reading too far.
    void expect(std::string_view word) {
        if (text_.substr(position_, word.size()) != word) fail("expected " + std::string(word));
        position_ += word.size();
    }

    // Any first byte that is not a bracket, quote or t/f/n is tried as a number, so stray text
    // fails in parseNumber with "expected a number".
    JsonValue parseValue() {
        JsonValue value;
        switch (peek()) {
        case '{': parseObject(value); break;
        case '[': parseArray(value); break;
        case '"': value.type = JsonValue::Type::String; value.text = parseString(); break;
        case 't': expect("true"); value.type = JsonValue::Type::Bool; value.boolean = true; break;
        // false and null only set the type: boolean already defaults to false and type to Null.
        case 'f': expect("false"); value.type = JsonValue::Type::Bool; break;
        case 'n': expect("null"); break;
        default: value.type = JsonValue::Type::Number; value.text = parseNumber();
        }
        return value;
    }

    // Duplicate member names are both kept; operator[] then finds the first.
    void parseObject(JsonValue& value) {
        value.type = JsonValue::Type::Object;
        // Steps over the '{' that peek found in parseValue.
        ++position_;
        if (peek() == '}') {
            ++position_;
            return;
        }
        do {
            // After a comma a member name must follow, so a trailing comma as in {"a":1,} fails
            // here.
            if (peek() != '"') fail("expected a member name");
            std::string name = parseString();
            if (peek() != ':') fail("expected ':'");
            ++position_;
            value.memberNames.push_back(std::move(name));
            value.elements.push_back(parseValue());
        } while (comma());
        if (peek() != '}') fail("expected '}'");
        ++position_;
    }

    // A trailing comma as in [1,] fails: parseValue sees ']' and tries it as a number.
    void parseArray(JsonValue& value) {
        value.type = JsonValue::Type::Array;
        ++position_;
        if (peek() == ']') {
            ++position_;
            return;
        }
        do {
            value.elements.push_back(parseValue());
        } while (comma());
        if (peek() != ']') fail("expected ']'");
        ++position_;
    }

    // Uses peek, so whitespace before a comma is allowed and an unterminated list throws
    // "unexpected end".
    bool comma() {
        if (peek() != ',') return false;
        ++position_;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    std::string parseNumber() {
        const std::size_t start = position_;
        accept('-');
        if (!accept('0')) {
            if (digits() == 0) fail("expected a number");
        }
        if (accept('.') && digits() == 0) fail("expected fraction digits");
        if (accept('e') || accept('E')) {
            if (!accept('+')) accept('-');
            if (digits() == 0) fail("expected exponent digits");
        }
        // The number is returned as its exact bytes, so "70" and "70.0" stay distinguishable.
        return std::string(text_.substr(start, position_ - start));
    }

    bool accept(char c) {
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    std::size_t digits() {
        const std::size_t start = position_;
        while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') ++position_;
        return position_ - start;
    }

    // Starts past the opening quote, which the caller has checked. Bytes of 0x20 and above are
    // copied as they are, so UTF-8 text passes through unchanged.
    std::string parseString() {
        ++position_;
        std::string out;
        while (true) {
            if (position_ >= text_.size()) fail("unterminated string");
            const char c = text_[position_++];
            if (c == '"') return out;
            // Raw control bytes are rejected; they must come as escapes.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (position_ >= text_.size()) fail("unterminated escape");
            const char escaped = text_[position_++];
            switch (escaped) {
            case '"': case '\\': case '/': out += escaped; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': out += parseBasicEscape(); break;
            default: fail("unknown escape");
            }
        }
    }

    // \u00XX only: that is all the writer produces.
    char parseBasicEscape() {
        unsigned value = 0;
        const auto digits = text_.substr(position_, 4);
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.size() != 4 || result.ptr != digits.data() + 4 || value > 0x7F) fail("bad \\u escape");
        position_ += 4;
        return static_cast<char>(value);
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

// Linear search over the names; an array or scalar has no names and so always throws.
const JsonValue& JsonValue::operator[](std::string_view name) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == name) return elements[i];
    }
    throw std::out_of_range("no member " + std::string(name));
}

// The text already matches the JSON number grammar, so the std::from_chars result is not checked
// here.
double JsonValue::number() const {
    if (type != Type::Number) throw std::runtime_error("not a number: " + text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A temporary Parser over the text; the returned value owns copies of all strings.
JsonValue parseJson(std::string_view text) { return Parser(text).document(); }

}  // namespace labrix::testing
