#pragma once

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace labrix::datasource {

// Reads the records of delimited text one at a time: fields are split at the separator; a field
// that starts with a double quote runs to the closing quote and may hold separators, line breaks
// and doubled quotes (""). Lines end in LF, CR LF or CR. Empty lines are no records.
class DelimitedReader {
public:
    // line is the number of the line the text starts on, for what the reader reports.
    DelimitedReader(std::streambuf& in, char separator, std::int64_t line = 1)
        : in_(in), separator_(separator), line_(line) {}

    // The next record into fields; false at the end of the text. A quote that is never closed
    // takes the rest of the text into its field.
    bool read(std::vector<std::string>& fields);

    // The number of the line the next record starts on.
    std::int64_t line() const { return line_; }
    // The line of a quoted field that the text ended in, once read() met one.
    std::optional<std::int64_t> unclosedQuoteLine() const { return unclosedQuoteLine_; }

private:
    std::streambuf& in_;
    char separator_;
    std::int64_t line_;
    std::optional<std::int64_t> unclosedQuoteLine_;
};

}  // namespace labrix::datasource
