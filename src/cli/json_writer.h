#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::cli {

// A small streaming JSON writer: two-space indented, one member or element a line; arrays
// opened as Inline stay on one line (short lists of numbers). Strings must be UTF-8.
class JsonWriter {
public:
    enum class Layout { Block, Inline };

    void beginObject();
    void endObject();
    void beginArray(Layout layout = Layout::Block);
    void endArray();

    // Names the next value inside an object.
    void key(std::string_view name);

    void writeString(std::string_view utf8);
    void writeInteger(std::int64_t value);
    // The shortest text that reads back to the same double; JSON has no NaN or infinity, so
    // those are written as null.
    void writeNumber(double value);
    void writeBool(bool value);

    // The document so far, ending with a newline once the outermost container is closed.
    const std::string& text() const { return out_; }

private:
    struct Level {
        Layout layout;
        bool empty = true;
    };

    void beforeValue();
    void open(char bracket, Layout layout);
    void close(char bracket);
    void newLine();
    void appendEscaped(std::string_view utf8);

    std::string out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace labrix::cli
