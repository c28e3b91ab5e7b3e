/*
 * Splits delimited text into records, reading the streambuf one character at a time and tracking
 * whether it is inside quotes or at the start of a field.
 */
#include "datasource/delimited_reader.h"

namespace labrix::datasource {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

}  // namespace

bool DelimitedReader::read(std::vector<std::string>& fields) {
    for (;;) {
        // Checked before fields is reset, so at the end of the text the caller's fields stay
        // unchanged.
        if (in_.sgetc() == kEnd) return false;
        fields.assign(1, std::string());
        bool quoted = false;
        bool fieldStart = true;
        bool lineEmpty = true;
        for (int c = in_.sbumpc(); c != kEnd; c = in_.sbumpc()) {
            const char ch = static_cast<char>(c);
            if (quoted) {
                // Inside quotes every character is kept, including separators and line breaks.
                if (ch != '"') {
                    fields.back() += ch;
                } else if (in_.sgetc() == '"') {
                    in_.sbumpc();
                    fields.back() += '"';
                } else {
                    // Characters after the closing quote are appended to the same field.
                    quoted = false;
                }
                continue;
            }
            // A line break ends the record only outside quotes.
            if (ch == '\n') break;
            if (ch == '\r') {
                if (in_.sgetc() == '\n') in_.sbumpc();
                break;
            }
            lineEmpty = false;
            if (ch == separator_) {
                fields.emplace_back();
                fieldStart = true;
            } else if (ch == '"' && fieldStart) {
                quoted = true;
                fieldStart = false;
            } else {
                fields.back() += ch;
                fieldStart = false;
            }
        }
        // An empty line loops back and reads the next line instead of giving a record.
        if (!lineEmpty) return true;
    }
}

}  // namespace labrix::datasource
