/*
 * Tests how barcode objects become calls to the barcode kit and how they are drawn. prepareKitCall
 * maps each BarTyp and content to a kit type, data, caption and add-on, or to nothing for
 * reserved, unknown and empty types; barcodeDataFault turns the kit's verdict into a dialog text;
 * kitDrawOptions builds the flag word. The BarcodeDrawing cases draw through the fixture's
 * recording canvas at 120 dpi and check the rectangle, the module size, the restored canvas state
 * and the crossed box shown for bad data only on the window.
 */
#include <gtest/gtest.h>

#include <optional>

#include "barcode/kit.h"
#include "barcode/kit_error.h"
#include "render/barcode_preparation.h"
#include "render_fixture.h"

namespace labrix::render {
namespace {

using document::ObjectKind;

// DatenLaenge is set to the byte count of the content, and every case relies on the two agreeing.
document::BarcodeObject barcodeOf(std::int32_t barTyp, const std::string& content) {
    document::BarcodeObject barcode;
    barcode.layout.BarTyp = barTyp;
    barcode.strings.BarcodeDaten = content;
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(content.size());
    return barcode;
}

// One expected kit call: data and caption are compared only up to their lengths, and an add-on is
// expected exactly when addOnLength is positive.
struct KitCallCase {
    std::int32_t barTyp;
    std::string content;
    int type;
    std::string data;
    int dataLength;
    std::string caption;
    std::string addOn;
    int addOnLength;
};

TEST(KitCalls, FollowTheSymbologyList) {
    // Type 9 with 15 digits splits into 13 data digits and the add-on 12; with 14 digits the
    // add-on is 1, but its length is still 2. Type 21 picks kit type 25 when the content is all
    // digits and 24 otherwise. It strips the parentheses from (01) while the caption keeps them,
    // and it counts inserted marker bytes in dataLength, so ABC123 has length 8.
    const KitCallCase cases[] = {
        {1, "4006381333931", 1, "4006381333931", 13, "", "", 0},
        {4, "01234565", 9, "01234565", 8, "", "", 0},
        {18, "ABC", 21, "ABC", 3, "", "", 0},
        {25,
         "\xE3"
         "12",
         20,
         "\xE3"
         "12",
         3, "", "", 0},
        {9, "400638133393112", 10, "4006381333931", 13, "", "12", 2},
        {9, "40063813339311", 10, "4006381333931", 13, "", "1", 2},
        {16, "0123456512345", 17, "01234565", 8, "", "12345", 5},
        {21, "12345678", 25, "12345678", 8, "12345678", "", 0},
        {21, "ABC123", 24,
         "ABC\xE3"
         "12\xE4"
         "3",
         8, "ABC123", "", 0},
        {21, "abc", 24, "abc", 3, "abc", "", 0},
        {21, "(01)", 25, "01", 2, "(01)", "", 0},
        {26, "Hallo\tWelt", 26, "Hallo\tWelt", 10, "", "", 0},
        {31, "Aztec", 31, "Aztec", 5, "", "", 0},
        // GS1 types get the groups prepared as for UCC/EAN-128 and show the content.
        {28, "(10)AB12(00)340123450000000017", 28, "(10)AB12\xE6(00)340123450000000017", 31,
         "(10)AB12(00)340123450000000017", "", 0},
        {32, "(01)01234567890128", 32, "(01)01234567890128", 18, "(01)01234567890128", "", 0},
        // Raw Code 128 data: a marker byte of the content is doubled to stand for itself.
        {23,
         "Gr\xE4"
         "n",
         24,
         "Gr\xE4\xE4"
         "n",
         5, "", "", 0},
    };
    NoMessages messages;
    for (const KitCallCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.barTyp) + " " + c.content);
        const std::optional<KitCall> call = prepareKitCall(barcodeOf(c.barTyp, c.content), 102,
                                                           messages);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->type, c.type);
        // data may run past dataLength, so only its first dataLength bytes are compared.
        EXPECT_EQ(call->data.substr(0, static_cast<std::size_t>(call->dataLength)), c.data);
        EXPECT_EQ(call->dataLength, c.dataLength);
        EXPECT_EQ(call->caption.substr(0, static_cast<std::size_t>(call->captionLength)),
                  c.caption);
        EXPECT_EQ(call->hasAddOn, c.addOnLength > 0);
        EXPECT_EQ(call->addOn, c.addOn);
        EXPECT_EQ(call->addOnLength, c.addOnLength);
    }
}

TEST(KitCalls, Ean128PassesThePreparedGroupsAndShowsTheContent) {
    NoMessages messages;
    const std::string content = "(10)AB12(00)340123450000000017";
    const std::optional<KitCall> call = prepareKitCall(barcodeOf(17, content), 102, messages);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->type, 20);  // starts with the digits 10: code set C
    EXPECT_EQ(call->caption, content);
    EXPECT_EQ(call->captionLength, static_cast<int>(content.size()));
    // Only the presence of the separator byte is checked, not its position.
    EXPECT_NE(call->data.find('\xE6'), std::string::npos) << "group separator after (10)";
}

TEST(KitCalls, ReservedUnknownAndEmptyCode128DrawNothing) {
    NoMessages messages;
    // 20 is reserved, and 35 and 0 are not known types; type 21 with "()" is empty once the
    // parentheses are removed, so none of these gives a call.
    EXPECT_FALSE(prepareKitCall(barcodeOf(20, "123"), 102, messages));
    EXPECT_FALSE(prepareKitCall(barcodeOf(35, "123"), 102, messages));
    EXPECT_FALSE(prepareKitCall(barcodeOf(0, "123"), 102, messages));
    EXPECT_FALSE(prepareKitCall(barcodeOf(21, "()"), 102, messages));
}

TEST(KitCalls, CarryTheSymbolOptionsOfTheReservedBytes) {
    NoMessages messages;
    document::BarcodeObject barcode = barcodeOf(27, "LOT 4711");
    // With the reserved bytes all zero, the options equal a default SymbolOptions.
    EXPECT_EQ(prepareKitCall(barcode, 102, messages)->symbolOptions, barcode::SymbolOptions{});
    // Reserve100[1] becomes the second option, and a non-zero Reserve100[2] makes the third true.
    barcode.layout.Reserve100[1] = 8;
    barcode.layout.Reserve100[2] = 1;
    EXPECT_EQ(prepareKitCall(barcode, 102, messages)->symbolOptions,
              (barcode::SymbolOptions{0, 8, true}));
}

TEST(KitCalls, BadDataHasAReasonForTheDialog) {
    const struct {
        std::int32_t barTyp;
        std::string content;
        barcode::KitError fault;
    } cases[] = {
        {1, "4006381333931", barcode::KitError::None},
        {1, "12AB", barcode::KitError::NotEncodable},
        {20, "123", barcode::KitError::None},  // the reserved type draws nothing, and no fault
        {26, std::string(8000, 'A'), barcode::KitError::TooLong},
        {28, "(01)04012345678901(10)AB12", barcode::KitError::None},
        {28, "(23)12", barcode::KitError::BadGs1Data},
        {29, "(10)\xFC", barcode::KitError::BadCharacter},
        {32, "(01)04012345678902", barcode::KitError::BadCheckDigit},
    };
    NoMessages messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barTyp);
        // barcodeDataFault returns the kit's text for the fault, and the text of KitError::None
        // when the data can be encoded.
        EXPECT_EQ(barcodeDataFault(barcodeOf(c.barTyp, c.content), 102, messages),
                  barcode::kitErrorText(c.fault));
    }
}

TEST(KitCalls, OptionsShowBadDataOnlyOnTheWindow) {
    // The first argument picks 0x20, 0x200 or 0x400 for 0, 1 and 2. A true third argument adds
    // 0x10000 whatever the second says, and a true second argument adds 0x20000 only when the
    // third is false, so (1, true, true) gives 0x10200.
    EXPECT_EQ(kitDrawOptions(1, false, false), 0x200u);
    EXPECT_EQ(kitDrawOptions(1, true, false), 0x20200u);
    EXPECT_EQ(kitDrawOptions(1, true, true), 0x10200u);
    EXPECT_EQ(kitDrawOptions(0, false, false), 0x20u);
    EXPECT_EQ(kitDrawOptions(2, false, true), 0x10400u);
}

class BarcodeDrawing : public RendererTest {
protected:
    // Places the symbol at (10, 20) mm, 40 x 15 mm, with a 3 mm caption font; at 120 dpi its edges
    // at 10, 50, 20 and 35 mm are 47, 236, 94 and 165 pixels.
    std::int32_t addBarcode(std::int32_t barTyp, const std::string& content) {
        document::BarcodeObject barcode = barcodeOf(barTyp, content);
        barcode.layout.XPos = 10.0;
        barcode.layout.YPos = 20.0;
        barcode.layout.BarBreite = 40.0;
        barcode.layout.BarHoehe = 15.0;
        barcode.layout.SchriftGroesse = 3.0;
        barcode.layout.Klarschrift = 2;
        barcode.layout.Farbe = 0x112233;
        return append(ObjectKind::Barcode, barcode);
    }
};

// The rectangle goes to the kit in logical units of 2880 to the inch (24 to a pixel at 120 dpi);
// the kit fills whole device pixels.
TEST_F(BarcodeDrawing, DrawsIntoItsRectangleAndRestoresTheCanvas) {
    const std::int32_t index = addBarcode(21, "LABRIX-128");
    const LogFont font = canvas.font();
    draw(ObjectKind::Barcode, index);
    const auto fills = canvas.callsOf<RecordedFill>();
    ASSERT_FALSE(fills.empty());
    const Rect expected{47, 94, 236, 165};  // objectRect at 120 dpi
    // Fills may fall short of the rectangle's edges but must never cross them.
    for (const RecordedFill& fill : fills) {
        EXPECT_GE(fill.rect.left, expected.left);
        EXPECT_LE(fill.rect.right, expected.right);
        EXPECT_GE(fill.rect.top, expected.top);
        EXPECT_LE(fill.rect.bottom, expected.bottom);
        EXPECT_EQ(fill.color, 0x112233u);
    }
    const auto texts = canvas.callsOf<RecordedText>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].font.height, 14);  // 3 mm at 120 dpi, back in device pixels
    // Afterwards the canvas must show the default mapping, the font read before drawing, and text
    // colour 0.
    EXPECT_EQ(canvas.mapping(), Mapping{});
    EXPECT_EQ(canvas.font(), font);
    EXPECT_EQ(canvas.textColor(), 0u);
}

TEST_F(BarcodeDrawing, BadDataShowsACrossedBoxOnTheWindowAndNothingPrinted) {
    struct Case {
        std::int32_t barTyp;
        std::string content;
    };
    const Case cases[] = {
        {1, "12AB"}, {26, std::string(8000, 'A')}, {29, "(23)12"}, {33, "(01)0123456789012A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barTyp);
        const std::int32_t index = addBarcode(c.barTyp, c.content);
        // A fresh canvas for each half keeps the window's lines from counting against the printed
        // half.
        canvas = RecordingCanvas(120);
        // With onPage false the barcode is drawn for the window, where bad data gives lines and no
        // bars; with onPage true it is printed, and then nothing at all is drawn.
        target.placement.onPage = false;
        draw(ObjectKind::Barcode, index);
        EXPECT_FALSE(canvas.callsOf<RecordedLine>().empty());
        EXPECT_TRUE(canvas.callsOf<RecordedFill>().empty());
        canvas = RecordingCanvas(120);
        target.placement.onPage = true;
        draw(ObjectKind::Barcode, index);
        EXPECT_TRUE(canvas.calls().empty());
    }
}

// A QR Code in the object's 40 x 15 mm: square modules of whole pixels within its height.
TEST_F(BarcodeDrawing, TwoDimensionalSymbolFitsItsRectangleWithSquareModules) {
    const std::int32_t index = addBarcode(26, "Labrix");
    draw(ObjectKind::Barcode, index);
    const auto fills = canvas.callsOf<RecordedFill>();
    ASSERT_FALSE(fills.empty());
    // The first fill's height is taken as the module size; every other fill must share it and span
    // a whole number of modules.
    int modulePixels = fills.front().rect.height();
    for (const RecordedFill& fill : fills) {
        EXPECT_EQ(fill.rect.height(), modulePixels);
        EXPECT_EQ(fill.rect.width() % modulePixels, 0);
    }
    // 21 modules and the quiet zone of 4 each side in 15 mm at 120 dpi (70 pixels).
    EXPECT_EQ(modulePixels, 70 / 29);
    // This symbol draws no caption text.
    EXPECT_TRUE(canvas.callsOf<RecordedText>().empty());
}

TEST_F(BarcodeDrawing, ReservedTypeLeavesTheTextMapping) {
    const std::int32_t index = addBarcode(20, "123");
    draw(ObjectKind::Barcode, index);
    EXPECT_TRUE(canvas.calls().empty());
    // No call was made, and the mapping is still the default one.
    EXPECT_EQ(canvas.mapping(), Mapping{});
}

TEST_F(BarcodeDrawing, MeasuringFitsTheSymbolIntoTheGivenRectangle) {
    const std::int32_t index = addBarcode(21, "12345678");
    DrawRequest request;
    request.mode = DrawMode::Measure;
    // In Measure mode the symbol is fitted into barcodeBox and only its rectangle is returned;
    // nothing reaches the canvas.
    request.barcodeBox = {0, 0, 400, 100};
    const Rect measured = draw(ObjectKind::Barcode, index, request).barcodeRect;
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(measured.left, 0);
    EXPECT_EQ(measured.top, 0);
    EXPECT_GT(measured.right, 0);
    EXPECT_LE(measured.right, 400);
    // The symbol takes the box's full height of 100 and a width of at most 400.
    EXPECT_EQ(measured.bottom, 100);

    // Turned a quarter: measured across its length (angle 270).
    document.barcode(index).layout.Drehrichtung = 1;
    // Turned, the box is 100 wide and 400 high; the symbol's length runs down it, so the measured
    // height equals the flat width.
    request.barcodeBox = {0, 0, 100, 400};
    const Rect across = draw(ObjectKind::Barcode, index, request).barcodeRect;
    EXPECT_EQ(across.right, 100);
    EXPECT_EQ(across.bottom - across.top, measured.right);
}

}  // namespace
}  // namespace labrix::render
