#pragma once

#include <string>
#include <string_view>

namespace labrix::pdf {

// A real number as PDF writes it: at most three decimals, no exponent, no trailing zeros.
std::string number(double value);

// Bytes as a hexadecimal string "<...>".
std::string hexString(std::string_view bytes);

// A text string (document title and the like) from UTF-8: UTF-16BE with its byte-order mark,
// written in hexadecimal.
std::string textString(std::string_view utf8);

// The zlib stream of data, for /FlateDecode. level: 1 (fastest) .. 9 (smallest).
std::string deflate(std::string_view data, int level);

}  // namespace labrix::pdf
