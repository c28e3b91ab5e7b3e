/*
 * Builds the default records for new objects: the Arial fonts, the first text and barcode
 * templates of a label window, and shapes and format frames placed at a click. A format frame is a
 * newShape result with its border colour changed.
 */
#include "document/templates.h"

#include <cstring>

namespace labrix::document {

namespace {

// Starts from a zeroed SCHRIFTDATEN, so every field not set here stays 0.
SCHRIFTDATEN arialTrueType(std::uint8_t pitchAndFamily) {
    SCHRIFTDATEN font;
    font.FontTyp = 4;  // TrueType
    font.LogFont.lfCharSet = 1;
    font.LogFont.lfOutPrecision = 2;
    font.LogFont.lfPitchAndFamily = pitchAndFamily;
    // sizeof "Arial" counts the terminating zero, so six bytes are copied and the rest of the
    // 32-byte face name stays zero.
    std::memcpy(font.LogFont.lfFaceName, "Arial", sizeof "Arial");
    return font;
}

}  // namespace

SCHRIFTDATEN textFontDefault() {
    SCHRIFTDATEN font = arialTrueType(2);
    font.LogFont.lfHeight = 10;
    font.LogFont.lfWidth = 5;
    return font;
}

SCHRIFTDATEN barcodeFontDefault() { return arialTrueType(0); }

TextObject firstTextTemplate() {
    TextObject text;
    text.layout.Zeilenabstand = 10;
    text.layout.Zeilen = 1;
    text.layout.SchriftGroesse = 3.0;
    text.layout.Breite = 70.0;
    text.strings.Schrift = textFontDefault();
    text.strings.RahmenNr = 1;
    // The frame offsets match the TEXTZEICHEN defaults, so a new text counts as not yet placed in
    // its frame.
    text.strings.RahmenAbstandX = -100000.0;
    text.strings.RahmenAbstandY = -100000.0;
    text.strings.FormatString = kFormatStringDefault;
    return text;
}

BarcodeObject firstBarcodeTemplate() {
    BarcodeObject barcode;
    barcode.layout.Hintergrund = 0xFFFFFF;
    barcode.layout.BarVerhBalken = 1;
    barcode.layout.BarVerhLeerfeld = 3;
    barcode.layout.BarHoehe = 10.0;
    barcode.layout.BarBreite = 20.0;
    barcode.layout.Klarschrift = 2;
    barcode.layout.BarTyp = 1;
    barcode.layout.DarstellungKopie = 1;
    barcode.layout.SchriftGroesse = 3.0;
    barcode.layout.SchriftBreite = 3.0;
    barcode.strings.Schrift = barcodeFontDefault();
    return barcode;
}

OBJEKTZEICHEN newShape(double x, double y) {
    OBJEKTZEICHEN shape;
    shape.Strichstaerke = 0.5;
    shape.Hoehe = 5.0;
    shape.Breite = 5.0;
    shape.XPos = x;
    shape.YPos = y;
    return shape;
}

FORMATZEICHEN newFormatFrame(double x, double y) {
    FORMATZEICHEN frame = newShape(x, y);
    frame.RandFarbe = 0xC0C0C0;  // silver, so frames stand apart from printed shapes
    return frame;
}

}  // namespace labrix::document
