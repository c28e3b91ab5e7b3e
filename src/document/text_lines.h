#pragma once

#include <cstdint>
#include <string_view>

namespace labrix::document {

// Number of lines of a text whose lines are separated by CR LF; 0 for an empty text.
inline std::int32_t lineCount(std::string_view text) {
    if (text.empty()) return 0;
    std::int32_t lines = 1;
    for (auto at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

}  // namespace labrix::document
