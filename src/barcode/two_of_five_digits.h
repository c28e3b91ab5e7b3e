#pragma once

#include <array>
#include <string_view>

namespace labrix::barcode {

// The five elements of a digit in the 2 of 5 symbologies; '1' marks one of the two wide ones.
inline constexpr std::array<std::string_view, 10> kTwoOfFiveDigits = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

}  // namespace labrix::barcode
