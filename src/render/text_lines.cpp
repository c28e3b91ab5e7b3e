/*
 * Splits at each CR LF into views of the caller's text, which are valid only while that text
 * lives. The piece after the last separator is always added, so "a\r\n" gives "a" and "". A lone
 * CR or LF stays inside its line.
 */
#include "render/text_lines.h"

namespace labrix::render {

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace labrix::render
