#pragma once

#include <string>
#include <string_view>

namespace labrix::barcode {

// Wide elements are three modules, narrow ones one. The standards of the two-width symbologies
// allow ratios from 2:1 to 3:1 and ask for at least 2.2:1 at the small module widths of labels;
// 3:1 also keeps the ratio when a thermal printer swells the bars by a fraction of a pixel.
inline constexpr char kWide = '3';
inline constexpr char kNarrow = '1';

// Widths for a pattern written with '1' for wide and '0' for narrow elements.
inline std::string wideNarrowWidths(std::string_view pattern) {
    std::string widths;
    for (const char element : pattern) widths += element == '1' ? kWide : kNarrow;
    return widths;
}

}  // namespace labrix::barcode
