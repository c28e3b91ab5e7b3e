/*
 * Converts units: zoom percent to and from resolution, with 100 % at 120 pixels per inch;
 * millimetres to and from pixels; and wide or floating values to int32, saturating at its limits.
 */
#include "render/units.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace labrix::render {

std::int32_t restingPixelsPerInch(std::int32_t zoomPercent) {
    // The multiply is done in 64 bits so it cannot overflow; 150 % gives 180 ppi.
    return truncateToInt32(static_cast<std::int64_t>(zoomPercent) * 120 / 100);
}

std::int32_t zoomPercentFor(std::int32_t pixelsPerInch) {
    return truncateToInt32(static_cast<std::int64_t>(pixelsPerInch) * 100 / 120);
}

double mmToPixels(double mm, std::int32_t pixelsPerInch) {
    // The value is stored as a double first; its hundredths come from that double, so a value
    // just below x.50 counts as 49 hundredths and rounds down.
    const double p = static_cast<double>(static_cast<long double>(pixelsPerInch) * kInchesPerMm *
                                         static_cast<long double>(mm));
    const long double wide = p;
    const long double hundredths = std::trunc(wide * 100.0L) - std::trunc(wide) * 100.0L;
    // Rounds half up on the hundredths digit: 2.495 gives 49, so 2; 2.5 gives 50, so 3. A negative
    // value has negative hundredths and is always floored.
    return hundredths < 50.0L ? std::floor(p) : std::ceil(p);
}

double pixelsToMm(double pixels, std::int32_t pixelsPerInch) {
    return static_cast<double>(static_cast<long double>(pixels) /
                               (static_cast<long double>(pixelsPerInch) * kInchesPerMm));
}

namespace {

template <typename Number>
std::int32_t truncated(Number value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value)) return 0;
    }
    // Values past either limit saturate and NaN gives 0. Anything else truncates toward zero: 2.9
    // gives 2 and -2.9 gives -2.
    if (value <= lowest) return lowest;
    if (value >= highest) return highest;
    return static_cast<std::int32_t>(value);
}

}  // namespace

// One clamp serves long double, double and 64-bit integer callers alike.
std::int32_t truncateToInt32(long double value) { return truncated(value); }
std::int32_t truncateToInt32(double value) { return truncated(value); }
std::int32_t truncateToInt32(std::int64_t value) { return truncated(value); }

}  // namespace labrix::render
