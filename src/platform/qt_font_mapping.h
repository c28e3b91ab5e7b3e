#pragma once

#include <QFont>

#include "canvas/log_font.h"

namespace labrix::platform {

// A GDI font request as a Qt font, sized in device pixels:
// - a positive height is the cell height (ascent plus descent), a negative one the em height,
//   0 a default of 16 pixels;
// - a width above 0 is the average character width, reached by stretching the face
//   horizontally; 0 keeps the face's natural width;
// - weight 0 is normal (400); escapement is left to the drawing.
// Faces Linux lacks ("Arial") are substituted by fontconfig with metric-compatible ones.
// Drawing takes its fonts through deviceFontFor (device_font.h), which keeps them.
QFont qtFontForLogFont(const render::LogFont& font, int deviceHeight, int deviceWidth);

}  // namespace labrix::platform
