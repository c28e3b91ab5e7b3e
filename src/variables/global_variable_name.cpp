/*
 * Decides whether a variable name may be used as a file name, by searching for ".." and checking
 * each byte.
 */
#include "variables/global_variable_name.h"

#include <algorithm>

namespace labrix::variables {

namespace {

bool isRefusedCharacter(char c) {
    // Compared as unsigned, so code page 1252 bytes from 0x80 up are allowed and not taken as
    // negative values below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool isAllowedVariableName(std::string_view name) {
    return name.find("..") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), isRefusedCharacter);
}

}  // namespace labrix::variables
