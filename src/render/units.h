#pragma once

// Millimetres to device pixels and back. Every drawing, hit test and print goes through these,
// so one resolution value is all that changes between the screen, a printer and a metafile.

#include <cstdint>

namespace labrix::render {

// Inches per millimetre, in extended precision; the last digits are those of 1 / 25.4 with
// 25.4 taken as a double, which the pixel rounding below is tuned to.
inline constexpr long double kInchesPerMm = 0.039370078740157482516L;

// Window resolution at rest for a zoom in per cent, and the zoom a stored resolution stands for.
std::int32_t restingPixelsPerInch(std::int32_t zoomPercent);
std::int32_t zoomPercentFor(std::int32_t pixelsPerInch);

// The device-pixel value of a length, always integral. Rounds half up on the first two decimals
// of the exact value; a negative value always rounds down (-47.244 gives -48).
double mmToPixels(double mm, std::int32_t pixelsPerInch);

// Unrounded millimetres of a pixel length.
double pixelsToMm(double pixels, std::int32_t pixelsPerInch);

// Millimetres of a size measured on the printer device, at its horizontal resolution whatever
// the window's resolution is at the moment.
inline double printerPixelsToMm(double pixels, std::int32_t printerLogPixelsX) {
    return pixelsToMm(pixels, printerLogPixelsX);
}

// Cuts toward zero to a 32-bit integer. Values beyond the range (from damaged files) pin to its
// ends and NaN gives 0, so no caller ever meets an undefined conversion.
std::int32_t truncateToInt32(long double value);
// The same for values that long double holds exactly, without converting through the x87
// unit, which is slow: positions are computed wide for every object on every paint.
std::int32_t truncateToInt32(double value);
std::int32_t truncateToInt32(std::int64_t value);

// trunc(mmToPixels(mm)): the pixel coordinate every caller works with.
inline std::int32_t mmToWholePixels(double mm, std::int32_t pixelsPerInch) {
    return truncateToInt32(mmToPixels(mm, pixelsPerInch));
}

}  // namespace labrix::render
