/*
 * Splits delimited text into records by reading the stream buffer byte by byte, peeking with sgetc
 * and consuming with sbumpc. The buffer's position therefore ends right after each record, and
 * line_ counts every physical line, including those inside quoted fields.
 */
#include "datasource/text/delimited_reader.h"

namespace labrix::datasource {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

}  // namespace

bool DelimitedReader::read(std::vector<std::string>& fields) {
    for (;;) {
        // At the end of the text, fields is left as it was.
        if (in_.sgetc() == kEnd) return false;
        // A record always has at least one field: the line "a" gives one field, and ";" with
        // separator ';' gives two empty ones.
        fields.assign(1, std::string());
        bool quoted = false;
        std::int64_t quoteLine = 0;
        bool fieldStart = true;
        bool lineEmpty = true;
        int c = in_.sbumpc();
        for (; c != kEnd; c = in_.sbumpc()) {
            const char ch = static_cast<char>(c);
            if (quoted) {
                // A CR directly before an LF is not counted, so CR LF counts as one line, at the
                // LF.
                if (ch == '\n' || (ch == '\r' && in_.sgetc() != '\n')) ++line_;
                if (ch != '"') {
                    fields.back() += ch;
                } else if (in_.sgetc() == '"') {
                    in_.sbumpc();
                    fields.back() += '"';
                } else {
                    // The field stays open after the closing quote, so "ab"c gives abc.
                    quoted = false;
                }
                continue;
            }
            if (ch == '\n' || ch == '\r') {
                if (ch == '\r' && in_.sgetc() == '\n') in_.sbumpc();
                ++line_;
                break;
            }
            lineEmpty = false;
            if (ch == separator_) {
                fields.emplace_back();
                fieldStart = true;
            } else if (ch == '"' && fieldStart) {
                quoted = true;
                quoteLine = line_;
                fieldStart = false;
            } else {
                fields.back() += ch;
                fieldStart = false;
            }
        }
        // Only the first unclosed quote met by this reader is kept.
        if (c == kEnd && quoted && !unclosedQuoteLine_) unclosedQuoteLine_ = quoteLine;
        // A blank line sends the loop round again to read the next line.
        if (!lineEmpty) return true;
    }
}

}  // namespace labrix::datasource
