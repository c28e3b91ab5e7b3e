#pragma once

#include <string>
#include <string_view>

namespace labrix::variables {

// Brings the check digits of a UCC/EAN-128 content up to date after its data changed. A group
// "(00)" is followed by 17 data digits, "(01)" and "(02)" by 13; the check digit is the GS1
// modulo-10 digit over "0" and the data. It is inserted after the data when a "(" follows
// there, appended when the content ends with the data, and otherwise replaces the character
// after the data. Groups whose data is shorter or not all digits are left alone, as no check
// digit can be computed for them; other identifiers are left alone too.
std::string refreshEan128CheckDigits(std::string_view content);

}  // namespace labrix::variables
