#pragma once

#include <string_view>
#include <vector>

namespace labrix::render {

// The lines of a text content, split at CR LF; an empty content is one empty line.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace labrix::render
