#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace labrix::datasource {

// A floating-point field value as the program writes numbers: up to 15 significant digits,
// no trailing zeros, decimal comma ("12,5", "1E20"), so that the value formats read it back.
std::string floatText(double value);

// True when the bytes are well-formed UTF-8 (ASCII included).
bool isUtf8(std::string_view bytes);

// Text from a source that may hold UTF-8 or code page 1252: well-formed UTF-8 is converted to
// code page 1252, anything else is taken as code page 1252 already.
std::string cp1252FromEither(std::string_view bytes);

// The file system path of a code page 1252 file name of a link.
std::filesystem::path filePathOf(std::string_view cp1252);

}  // namespace labrix::datasource
