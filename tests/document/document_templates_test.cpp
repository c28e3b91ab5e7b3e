/*
 * Checks fixed starting values: the font defaults for texts and barcodes, the templates a new
 * LabelDocument starts with, and the format frames and shapes made at a click point.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "document/label_document.h"
#include "document/templates.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

TEST(FontDefaults, TextAndBarcodeDifferOnlyInSizeAndPitch) {
    struct Case {
        const char* name;
        SCHRIFTDATEN font;
        std::int32_t height, width;
        std::uint8_t pitchAndFamily;
    };
    // Text fonts start 10 high and 5 wide with pitch and family 2; barcode fonts leave all three
    // at 0, and the rest is the same for both.
    for (const Case& c : {Case{"text", textFontDefault(), 10, 5, 2}, Case{"barcode", barcodeFontDefault(), 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        const LOGFONTA& f = c.font.LogFont;
        // Both fonts use FontTyp 4, character set 1 and output precision 2.
        EXPECT_EQ(c.font.FontTyp, 4);
        EXPECT_EQ(f.lfHeight, c.height);
        EXPECT_EQ(f.lfWidth, c.width);
        EXPECT_EQ(f.lfEscapement + f.lfOrientation + f.lfWeight, 0);
        EXPECT_EQ(f.lfItalic + f.lfUnderline + f.lfStrikeOut + f.lfClipPrecision + f.lfQuality, 0);
        EXPECT_EQ(f.lfCharSet, 1);
        EXPECT_EQ(f.lfOutPrecision, 2);
        EXPECT_EQ(f.lfPitchAndFamily, c.pitchAndFamily);
        // The face name is NUL-padded to its full 32 bytes, as stored in label files.
        char face[32] = "Arial";
        EXPECT_EQ(std::memcmp(f.lfFaceName, face, sizeof face), 0);
    }
}

// A default-constructed document already holds these templates, so the first new text or barcode
// starts from them.
TEST(FirstTemplates, NewWindowStartsWithTheDocumentedValues) {
    const LabelDocument doc;
    const TextObject& text = doc.templates.text;
    EXPECT_EQ(text.layout.Zeilenabstand, 10);
    EXPECT_EQ(text.layout.Zeilen, 1);
    EXPECT_EQ(testing::packed(text.layout.SchriftGroesse), 3.0);
    EXPECT_EQ(testing::packed(text.layout.Breite), 70.0);
    EXPECT_EQ(text.strings.FormatString, "\x80 ###,##0.00");
    EXPECT_EQ(text.strings.RahmenNr, 1);
    // Both frame distances start at -100000.0.
    EXPECT_EQ(text.strings.RahmenAbstandX, -100000.0);
    EXPECT_EQ(text.strings.RahmenAbstandY, -100000.0);
    const SCHRIFTDATEN textFont = textFontDefault();
    // The font is compared by its raw bytes, so its padding must match the default too.
    EXPECT_EQ(std::memcmp(&text.strings.Schrift, &textFont, sizeof textFont), 0);

    const BarcodeObject& barcode = doc.templates.barcode;
    // Barcodes start with background 0xFFFFFF, bar ratio 1 to 3, a 20 by 10 bar area and RahmenNr
    // 0, where texts start with RahmenNr 1.
    EXPECT_EQ(barcode.layout.Hintergrund, 0xFFFFFF);
    EXPECT_EQ(barcode.layout.BarVerhBalken, 1);
    EXPECT_EQ(barcode.layout.BarVerhLeerfeld, 3);
    EXPECT_EQ(testing::packed(barcode.layout.BarHoehe), 10.0);
    EXPECT_EQ(testing::packed(barcode.layout.BarBreite), 20.0);
    EXPECT_EQ(barcode.layout.Klarschrift, 2);
    EXPECT_EQ(barcode.layout.BarTyp, 1);
    EXPECT_EQ(barcode.layout.DarstellungKopie, 1);
    EXPECT_EQ(testing::packed(barcode.layout.SchriftBreite), 3.0);
    EXPECT_EQ(barcode.strings.RahmenNr, 0);
    const SCHRIFTDATEN barcodeFont = barcodeFontDefault();
    EXPECT_EQ(std::memcmp(&barcode.strings.Schrift, &barcodeFont, sizeof barcodeFont), 0);
}

// Both boxes are 5 by 5 with a 0.5 line, placed at the given point.
TEST(NewBoxes, FormatFrameIsASilverFiveMillimetreSquareAtTheClick) {
    const FORMATZEICHEN frame = newFormatFrame(12.5, 7.25);
    const OBJEKTZEICHEN shape = newShape(12.5, 7.25);
    // The frame is converted to OBJEKTZEICHEN for this list, so the loop checks only the fields
    // both share.
    for (const OBJEKTZEICHEN& box : {frame, shape}) {
        EXPECT_EQ(testing::packed(box.Breite), 5.0);
        EXPECT_EQ(testing::packed(box.Hoehe), 5.0);
        EXPECT_EQ(testing::packed(box.Strichstaerke), 0.5);
        EXPECT_EQ(testing::packed(box.XPos), 12.5);
        EXPECT_EQ(testing::packed(box.YPos), 7.25);
        EXPECT_EQ(box.Typ, 0);
    }
    // Of the checked fields, only the border colour tells a frame from a shape: 0xC0C0C0 for the
    // frame, 0 for the shape.
    EXPECT_EQ(frame.RandFarbe, 0xC0C0C0);
    EXPECT_EQ(shape.RandFarbe, 0);
}

}  // namespace
}  // namespace labrix::document
