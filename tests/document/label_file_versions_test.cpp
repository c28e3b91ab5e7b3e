/*
 * Builds label files for every version from 0 to kLabelFileVersion by taking current records and
 * rewriting the parts older versions stored differently, then checks what the loader makes of
 * them. sheetBlockOfVersion supplies the sheet block, withFaceNameOnly narrows the font block of
 * texts and barcodes, and labelFileOfVersion drops the graphic alignment block and, for version 0,
 * swaps in the shorter graphic layout. The expected values show which conversion applies to which
 * version: positions moved by the page margins up to version 1, a bare face name with a default
 * height up to version 2, and no graphic alignment up to version 3.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "format/fixed_text.h"
#include "label_file_test_support.h"

namespace labrix::document {
namespace {

using testing::labelFileHead;
using testing::recordOf;
using testing::ref;
using testing::withHeaderField;

// Up to version 1 the loader adds these to stored positions, as the XPos and YPos checks show.
constexpr float kLeftMargin = 5.0f;
constexpr float kTopMargin = 2.0f;

// The sheet-format block of versions up to 5: floats, and printer names of the given width.
std::string olderSheetBlock(std::size_t printerNameWidth) {
    std::string block;
    base::ByteWriter out(block);
    for (int i = 0; i < 9; ++i) out.putValue(40.5f);
    out.putI32(2);
    out.putValue(1.0f);
    out.putValue(20.0f);
    out.putI32(3);
    // Twenty-nine floats, zero except index 17 holding the top margin and index 23 the left
    // margin; the loaded AbstandSeiteLinks and the shifted positions come from these two slots.
    for (int i = 0; i < 29; ++i) out.putValue(i == 17 ? kTopMargin : i == 23 ? kLeftMargin : 0.0f);
    out.putI32(0);
    out.putZeros(4);
    out.putI32(0);
    // Writes a fixed-width text, the value followed by zeros up to width; the value must not be
    // longer than width, or the size subtraction wraps.
    const auto text = [&](std::string_view value, std::size_t width) {
        out.put(value);
        out.putZeros(width - value.size());
    };
    text("Alt", 30);
    text("", 320);
    // The three printer names use the width that changes between versions: 40 bytes up to version
    // 4, 80 in version 5.
    text("Zebra", printerNameWidth);
    text("ZDesigner", printerNameWidth);
    text("USB001", printerNameWidth);
    out.putZeros(2);
    out.putI32(0);
    return block;
}

std::string sheetBlockOfVersion(std::int32_t version) {
    if (version <= 4) return olderSheetBlock(40);
    if (version == 5) return olderSheetBlock(80);
    // From version 6 on the block is the current struct, filled with the same margins and printer
    // name, so every version loads to the same values.
    format::SheetFormat sheet;
    sheet.AbstandSeiteLinks = kLeftMargin;
    sheet.AbstandSeiteOben = kTopMargin;
    format::setFixedText(sheet.DruckerName, "Zebra");
    return testing::currentSheetBlock(sheet);
}

std::int32_t headerField(const std::string& record, int field) {
    std::int32_t value;
    // Reads a field from the same offset withHeaderField writes to.
    std::memcpy(&value, record.data() + 4 + 4 * field, sizeof value);
    return value;
}

// Up to version 2 a text or barcode stored only its face name in place of the font block.
std::string withFaceNameOnly(std::string record, std::string_view face) {
    // The font block starts after the first 44 bytes and the two parts whose lengths are in fields
    // 0 and 1; its 64 bytes are replaced by the bare face name, and field 2 gets the new length,
    // for example 11 for Courier New.
    record.replace(static_cast<std::size_t>(44 + headerField(record, 0) + headerField(record, 1)), 64, face);
    return withHeaderField(record, 2, static_cast<std::int32_t>(face.size()));
}

// Version 0 stored a 92-byte graphic layout: the pixel sizes as floats and no reserved field
// between the rotation and the flags.
std::string graphicLayoutOfVersion0(const GRAFIKZEILE& layout) {
    std::string bytes;
    base::ByteWriter out(bytes);
    out.putI32(layout.Reihenfolge);
    out.putValue(layout.Bildreferenz);
    // Narrowed to float; the values used, 2.5 and 3.0, are exact in float, so the loaded doubles
    // still compare equal.
    out.putValue(static_cast<float>(layout.PixelHoehe));
    out.putValue(static_cast<float>(layout.PixelBreite));
    out.putValue(layout.Hoehe);
    out.putValue(layout.Breite);
    out.putI32(layout.Metafile);
    out.putI32(layout.Textlaenge);
    out.putValue(layout.XPos);
    out.putValue(layout.YPos);
    out.putI32(layout.Drehrichtung);
    // The 32 bytes that follow the rotation are taken from the current layout starting at
    // Reserve68, bringing the total to 92 bytes.
    out.put(std::string_view(reinterpret_cast<const char*>(&layout) + offsetof(GRAFIKZEILE, Reserve68), 32));
    return bytes;
}

// The font height 99, Times New Roman and the fractional PixelHoehe differ from the defaults and
// from what old records can store, so a default or converted value can be told apart from a stored
// one.
LabelDocument objectsOfEveryKind() {
    LabelDocument label;
    TextObject text = firstTextTemplate();
    text.strings.Text = "Preis";
    text.strings.Schrift.LogFont.lfHeight = 99;
    format::setFixedText(text.strings.Schrift.LogFont.lfFaceName, "Times New Roman");
    text.layout.XPos = 10.0;
    text.layout.YPos = 4.0;
    label.texts.push_back(text);
    BarcodeObject barcode = firstBarcodeTemplate();
    barcode.layout.XPos = 4.0;
    label.barcodes.push_back(barcode);
    GraphicObject graphic;
    graphic.picture = *pictureAtStart(testing::bitmapStream(3, 2));
    graphic.strings.Ausrichten.Ausrichten = 1;
    graphic.layout.PixelHoehe = 2.5;
    graphic.layout.PixelBreite = 3.0;
    graphic.layout.Breite = 30.0;
    graphic.layout.Textlaenge = 5;
    graphic.layout.XPos = 6.0;
    graphic.layout.Drehrichtung = 3;
    graphic.layout.Duplizieren = 255;
    graphic.layout.NichtDrucken = 1;
    label.graphics.push_back(graphic);
    label.shapes.push_back(newShape(8.0, 9.0));
    label.frames.push_back(newFormatFrame(1.0, 2.0));
    return label;
}

std::string labelFileOfVersion(std::int32_t version) {
    const LabelDocument label = objectsOfEveryKind();
    std::string text = recordOf(label, ref(ObjectKind::Text, 1));
    std::string barcode = recordOf(label, ref(ObjectKind::Barcode, 1));
    std::string graphic = recordOf(label, ref(ObjectKind::Graphic, 1));
    if (version <= 2) {
        text = withFaceNameOnly(text, "Courier New");
        barcode = withFaceNameOnly(barcode, "Courier New");
    }
    if (version <= 3) graphic.erase(44, 3);  // no alignment block
    // With the alignment block already removed, the layout begins at byte 44, and its full current
    // size is replaced by the 92-byte form.
    if (version == 0) graphic.replace(44, sizeof(GRAFIKZEILE), graphicLayoutOfVersion0(label.graphic(1).layout));
    // The records follow the data-source record in the sequence barcode, text, graphic, shape,
    // frame, which differs from the order list.
    return labelFileHead(
               version, sheetBlockOfVersion(version),
               {ref(ObjectKind::Frame, 1), ref(ObjectKind::Text, 1), ref(ObjectKind::Barcode, 1),
                ref(ObjectKind::Graphic, 1), ref(ObjectKind::Shape, 1)}) +
           testing::kEmptyDatabaseRecord + barcode + text + graphic +
           recordOf(label, ref(ObjectKind::Shape, 1)) + recordOf(label, ref(ObjectKind::Frame, 1));
}

TEST(LabelFileVersions, OlderFilesLoadWithConvertedValues) {
    // Covers every version up to the current one, whose records need no rewriting.
    for (std::int32_t version = 0; version <= kLabelFileVersion; ++version) {
        SCOPED_TRACE(version);
        testing::LoadEnvironment environment;
        LabelDocument loaded;
        ASSERT_TRUE(loadLabelBytes(loaded, labelFileOfVersion(version), environment.context()));

        EXPECT_EQ(format::fixedText(loaded.sheetFormat.DruckerName), "Zebra");
        EXPECT_EQ(loaded.sheetFormat.AbstandSeiteLinks, kLeftMargin);

        // Up to version 1 the loader adds the left margin 5 to X and the top margin 2 to Y: the
        // text at 10,4 becomes 15,6 and the shape at 8 becomes 13, while frames keep their
        // position.
        const bool onMargins = version <= 1;
        EXPECT_EQ(loaded.scrollX, onMargins ? 141 : 22);  // 120 pixels per inch * 300 / 254
        EXPECT_EQ(loaded.scrollY, onMargins ? 141 : 11);
        EXPECT_EQ(loaded.text(1).layout.XPos, onMargins ? 15.0 : 10.0);
        EXPECT_EQ(loaded.text(1).layout.YPos, onMargins ? 6.0 : 4.0);
        EXPECT_EQ(loaded.barcode(1).layout.XPos, onMargins ? 9.0 : 4.0);
        EXPECT_EQ(loaded.graphic(1).layout.XPos, onMargins ? 11.0 : 6.0);
        EXPECT_EQ(loaded.shape(1).XPos, onMargins ? 13.0 : 8.0);
        EXPECT_EQ(loaded.frame(1).XPos, 1.0);

        const LOGFONTA& textFont = loaded.text(1).strings.Schrift.LogFont;
        const LOGFONTA& barcodeFont = loaded.barcode(1).strings.Schrift.LogFont;
        // Old records yield the face name from the file and a default height of 10; from version 3
        // on the whole font block is read, including the barcode template's Arial.
        EXPECT_EQ(format::fixedText(textFont.lfFaceName), version <= 2 ? "Courier New" : "Times New Roman");
        EXPECT_EQ(textFont.lfHeight, version <= 2 ? 10 : 99);
        EXPECT_EQ(format::fixedText(barcodeFont.lfFaceName), version <= 2 ? "Courier New" : "Arial");
        EXPECT_EQ(loaded.text(1).strings.Text, "Preis");

        const GraphicObject& graphic = loaded.graphic(1);
        // The alignment block is absent before version 4, so the alignment reads as 0.
        EXPECT_EQ(graphic.strings.Ausrichten.Ausrichten, version >= 4 ? 1 : 0);
        EXPECT_EQ(graphic.layout.PixelHoehe, 2.5);
        EXPECT_EQ(graphic.layout.PixelBreite, 3.0);
        EXPECT_EQ(graphic.layout.Breite, 30.0);
        EXPECT_EQ(graphic.layout.Textlaenge, 5);
        EXPECT_EQ(graphic.layout.Drehrichtung, 3);
        EXPECT_EQ(graphic.layout.Duplizieren, 255);
        EXPECT_EQ(graphic.layout.NichtDrucken, 1);
        // The picture still follows the reshaped layout and parses as the 3 by 2 bitmap.
        EXPECT_EQ(graphic.picture.width, 3);
    }
}

TEST(LabelFileVersions, OldFaceNamesAreCutToTheirField) {
    const LabelDocument label = objectsOfEveryKind();
    const std::string text =
        withFaceNameOnly(recordOf(label, ref(ObjectKind::Text, 1)), std::string(40, 'x'));
    testing::LoadEnvironment environment;
    LabelDocument loaded;
    ASSERT_TRUE(
        loadLabelBytes(loaded,
                       labelFileHead(2, sheetBlockOfVersion(2), {ref(ObjectKind::Text, 1)}) +
                           testing::kEmptyDatabaseRecord + text,
                       environment.context()));
    // The 40-character face name is cut to 31 characters, the most that LOGFONTA's 32-byte
    // lfFaceName holds with its terminating zero.
    EXPECT_EQ(format::fixedText(loaded.text(1).strings.Schrift.LogFont.lfFaceName), std::string(31, 'x'));
}

}  // namespace
}  // namespace labrix::document
