#pragma once

#include <string_view>

#include "document/objects.h"

namespace labrix::document {

// Pattern of the value format "Freie Formatierung" that every new text starts with.
inline constexpr std::string_view kFormatStringDefault = "\x80 ###,##0.00";

SCHRIFTDATEN textFontDefault();
SCHRIFTDATEN barcodeFontDefault();

// The template records of a new label window.
TextObject firstTextTemplate();
BarcodeObject firstBarcodeTemplate();

// A shape or format frame as it is created by a click at (x, y).
OBJEKTZEICHEN newShape(double x, double y);
FORMATZEICHEN newFormatFrame(double x, double y);

// The working copies the settings dialogs edit; new objects start from them. Format frames have
// no settings of their own and so no template.
struct ObjectTemplates {
    TextObject text = firstTextTemplate();
    BarcodeObject barcode = firstBarcodeTemplate();
    GraphicObject graphic;
    OBJEKTZEICHEN shape;
};

}  // namespace labrix::document
