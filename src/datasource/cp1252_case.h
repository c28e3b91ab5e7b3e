#pragma once

#include <string>
#include <string_view>

namespace labrix::datasource {

// Upper case of code page 1252 text as Windows maps it: a-z, the accented letters (ä -> Ä,
// š -> Š, ÿ -> Ÿ, ...); ß and µ have no single upper-case letter and stay.
char upperCp1252(char c);
std::string upperCp1252(std::string_view text);

// Equal after upper-casing both.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace labrix::datasource
