#pragma once

// Quarter and half turns of a bitmap, used before a turned graphic is drawn. Each replaces the
// bitmap with the turned one of the same depth and colour table; padding bytes of the result
// are zero.

#include "render/dib_bitmap.h"

namespace labrix::render {

// Pixel (x, y) of a W x H bitmap, counted from the top-left, goes to (y, W - 1 - x) of the
// H x W result.
void rotateBitmap90DegreesCounterClockwise(DibBitmap& bitmap);

// A counter-clockwise quarter turn followed by a half turn.
void rotateBitmap90DegreesClockwise(DibBitmap& bitmap);

// Pixel (x, y) goes to (W - 1 - x, H - 1 - y); the size stays.
void rotateBitmap180Degrees(DibBitmap& bitmap);

}  // namespace labrix::render
