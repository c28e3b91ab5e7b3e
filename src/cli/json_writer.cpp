/*
 * Writes JSON into one string as calls arrive. It keeps a stack of open containers, each with its
 * layout and whether it has members yet. Every value goes through beforeValue for the comma and
 * line break; key makes the next value stay on the key's line. Callers must nest and pair begin
 * and end calls themselves, since close pops without checking.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace labrix::cli {

void JsonWriter::beginObject() { open('{', Layout::Block); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray(Layout layout) { open('[', layout); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
    beforeValue();
    appendEscaped(name);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::writeString(std::string_view utf8) {
    beforeValue();
    appendEscaped(utf8);
}

void JsonWriter::writeInteger(std::int64_t value) {
    beforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::writeNumber(double value) {
    beforeValue();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back to the same double; 32 bytes
    // hold any such text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::writeBool(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

// Places the separator and line break in front of a member, an element or a key; the value
// that follows a key goes on the key's line.
void JsonWriter::beforeValue() {
    // The key already placed the separator and indentation, so the value follows ": " directly.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A top-level value needs no separator.
    if (levels_.empty()) return;
    Level& level = levels_.back();
    // Inline arrays separate with ", " and stay on one line, as [1, 2, 3]; Block containers put
    // "," and then a new, indented line.
    if (!level.empty) out_ += level.layout == Layout::Inline ? ", " : ",";
    if (level.layout == Layout::Block) newLine();
    level.empty = false;
}

void JsonWriter::open(char bracket, Layout layout) {
    beforeValue();
    out_ += bracket;
    levels_.push_back({layout});
}

void JsonWriter::close(char bracket) {
    // Copied before popping, so newLine indents by the remaining depth and the bracket lines up
    // with its opener's line.
    const Level level = levels_.back();
    levels_.pop_back();
    // An empty container closes on the same line: {} or [].
    if (!level.empty && level.layout == Layout::Block) newLine();
    out_ += bracket;
    // Closing the outermost container ends the document with a newline.
    if (levels_.empty()) out_ += '\n';
}

void JsonWriter::newLine() {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
}

void JsonWriter::appendEscaped(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out_ += "\\u00";
                out_ += kHex[(c >> 4) & 0xF];
                out_ += kHex[c & 0xF];
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
}

}  // namespace labrix::cli
