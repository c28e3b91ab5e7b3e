#pragma once

#include <filesystem>
#include <streambuf>
#include <string_view>

namespace labrix::datasource {

// How a delimited text file is written.
struct TextFormat {
    char separator = ';';
    bool utf8 = false;         // otherwise code page 1252
    std::streamoff start = 0;  // first byte after a UTF-8 byte order mark
};

// Separator of a header line: the most frequent of semicolon, tab and comma outside double
// quotes, in that order of preference on a tie; a semicolon when there is none.
char detectSeparator(std::string_view headerLine);

// Reads the whole text once: a byte order mark or well-formed UTF-8 with non-ASCII characters
// means UTF-8, anything else code page 1252; the separator comes from the first line.
TextFormat detectTextFormat(std::streambuf& in);

// The format of a text file as its records are read; throws DataSourceError when it cannot be
// read.
TextFormat textFileFormat(const std::filesystem::path& file);

}  // namespace labrix::datasource
