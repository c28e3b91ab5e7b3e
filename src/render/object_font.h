#pragma once

#include <cstdint>

#include "canvas/log_font.h"
#include "document/objects.h"
#include "document/records.h"

namespace labrix::render {

// The canvas font request of a stored LOGFONTA (face name up to its NUL).
LogFont logFontOf(const document::LOGFONTA& stored);

// The font of a text object before its width and turn are chosen.
LogFont textObjectFont(const document::TextObject& text, std::int32_t pixelsPerInch);

// Both FontTyp bits 0 and 1 set: a printer-resident bitmap font.
inline bool isRasterDeviceFont(const document::SCHRIFTDATEN& font) {
    return (font.FontTyp & 3) == 3;
}

}  // namespace labrix::render
