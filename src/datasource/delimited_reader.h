#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace labrix::datasource {

// Reads the records of delimited text one at a time: fields are split at the separator; a field
// that starts with a double quote runs to the closing quote and may hold separators, line breaks
// and doubled quotes (""). Lines end in LF, CR LF or CR. Empty lines are no records.
class DelimitedReader {
public:
    DelimitedReader(std::streambuf& in, char separator) : in_(in), separator_(separator) {}

    // The next record into fields; false at the end of the text.
    bool read(std::vector<std::string>& fields);

private:
    std::streambuf& in_;
    char separator_;
};

}  // namespace labrix::datasource
