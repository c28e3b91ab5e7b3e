#pragma once

#include <string_view>

namespace labrix::variables {

// A variable name becomes part of a file path. Names that hold a path separator ("/" or "\"),
// "..", a colon (a drive such as "C:") or a control character could reach outside the variable
// directory and are refused; any other name, the empty one included, is allowed.
bool isAllowedVariableName(std::string_view name);

}  // namespace labrix::variables
