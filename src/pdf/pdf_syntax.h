#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace labrix::pdf {

// A real number as PDF writes it: at most three decimals, no exponent, no trailing zeros.
std::string number(double value);

// Bytes as a hexadecimal string "<...>".
std::string hexString(std::string_view bytes);

// Four hexadecimal digits, as two-byte codes are written.
void appendHex16(std::string& out, std::uint16_t value);

// "<object> 0 R", a reference to an object of the file.
std::string reference(int object);

// A text string (document title and the like) from UTF-8: UTF-16BE with its byte-order mark,
// written in hexadecimal.
std::string textString(std::string_view utf8);

// The zlib stream of data, for /FlateDecode. level: 1 (fastest) .. 9 (smallest).
std::string deflate(std::string_view data, int level);

}  // namespace labrix::pdf
