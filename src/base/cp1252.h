#pragma once

#include <string>
#include <string_view>

namespace labrix::base {

// Document strings are code page 1252 bytes; UTF-8 appears only at the edges (UI, JSON, D-Bus).
std::string cp1252ToUtf8(std::string_view cp1252);

// Characters that code page 1252 cannot hold become '?'. Malformed UTF-8 bytes likewise.
std::string utf8ToCp1252(std::string_view utf8);

}  // namespace labrix::base
