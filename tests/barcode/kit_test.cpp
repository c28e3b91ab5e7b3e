/*
 * Exercises the barcode kit's handle calls from end to end against a RecordingCanvas, which logs
 * each fill, line and text call. A handle comes from BarCreate and takes its data through
 * BarSetData and BarSetAddOnData. BarDraw or BarDrawEx then draws it into a rectangle at an angle
 * with option flags, and afterwards BarGetRect reports the rectangle that the last draw covered.
 * The tests check whole-pixel module sizes, the turns, restoring the mapping and font, where
 * readable text goes, measuring without drawing, how data that cannot be encoded is handled, and
 * how lengths and captions are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "canvas/recording_canvas.h"

namespace labrix::barcode {
namespace {

using render::RecordedFill;
using render::RecordedLine;
using render::RecordedText;
using render::RecordingCanvas;
using render::Rect;

// 11 and 7 are the EAN-13 quiet zones on the left and right, and 95 is the modules of the symbol
// itself. A symbol at one pixel a module is therefore 113 pixels long.
constexpr int kEan13Modules = 11 + 95 + 7;

// BarSetData gets no caption, passed as an empty view with zero length. BarSetAddOnData is called
// only for a non-empty add-on.
UniqueBar makeBar(KitType type, std::string_view data, std::string_view addOn = {}) {
    UniqueBar bar(BarCreate(static_cast<int>(type), 256));
    BarSetData(bar.get(), data, static_cast<int>(data.size()), {}, 0);
    if (!addOn.empty()) BarSetAddOnData(bar.get(), addOn, static_cast<int>(addOn.size()));
    return bar;
}

// Returns the smallest rectangle that holds every fill. The list must not be empty, because
// front() is read first.
Rect boundsOf(const std::vector<RecordedFill>& fills) {
    Rect bounds = fills.front().rect;
    for (const RecordedFill& fill : fills) {
        bounds.left = std::min(bounds.left, fill.rect.left);
        bounds.top = std::min(bounds.top, fill.rect.top);
        bounds.right = std::max(bounds.right, fill.rect.right);
        bounds.bottom = std::max(bounds.bottom, fill.rect.bottom);
    }
    return bounds;
}

TEST(BarCreate, KnowsExactlyTheTypes1To34) {
    // The range goes two values past each end, so 0, -1, 35 and 36 are checked along with the
    // valid types.
    for (int type = -1; type <= 36; ++type) {
        const UniqueBar bar(BarCreate(type, 256));
        EXPECT_EQ(bar != nullptr, type >= 1 && type <= 34) << type;
    }
}

TEST(BarCreate, NullHandleMakesEveryCallANoOp) {
    RecordingCanvas canvas;
    BarSetData(nullptr, "123", 3, {}, 0);
    BarSetAddOnData(nullptr, "12", 2);
    BarDrawEx(nullptr, canvas, {0, 0, 100, 100}, 0, kReadableBelow | kScreenDisplay);
    Rect rect;
    EXPECT_FALSE(BarGetRect(nullptr, rect));
    BarDestroy(nullptr);
    // Nothing reaches the canvas, even with kScreenDisplay set, which otherwise draws a marked box
    // for bad data.
    EXPECT_TRUE(canvas.calls().empty());
}

// The symbol takes the largest whole-pixel module that fits its quiet zones into the rectangle,
// never less than one pixel, and starts at the rectangle's left edge.
TEST(BarDraw, EveryModuleIsTheSameWholeNumberOfPixels) {
    struct Case {
        int width;
        int modulePixels;
    };
    // Worked cases: 3 * 113 = 339 pixels fit 3 pixels a module exactly. One pixel less gives 338 /
    // 113 = 2. A width of 118 gives 1. A width of 40 is less than 113, but the module never drops
    // below one pixel, so the symbol runs past the rectangle.
    for (const Case c : {Case{3 * kEan13Modules, 3}, Case{3 * kEan13Modules - 1, 2},
                         Case{kEan13Modules + 5, 1}, Case{40, 1}}) {
        SCOPED_TRACE(c.width);
        const UniqueBar bar = makeBar(KitType::Ean13, "4006381333931");
        RecordingCanvas canvas;
        BarDraw(bar.get(), canvas, {10, 20, 10 + c.width, 120}, 0, kReadableNone);

        Rect covered;
        ASSERT_TRUE(BarGetRect(bar.get(), covered));
        // The covered rectangle keeps the given top and bottom, and its right edge is where the
        // modules end rather than the rectangle's right edge.
        EXPECT_EQ(covered, (Rect{10, 20, 10 + kEan13Modules * c.modulePixels, 120}));
        const auto fills = canvas.callsOf<RecordedFill>();
        ASSERT_FALSE(fills.empty());
        for (const RecordedFill& fill : fills) {
            // Each fill starts and spans a whole number of modules, measured from the rectangle's
            // left edge.
            EXPECT_EQ((fill.rect.left - 10) % c.modulePixels, 0);
            EXPECT_EQ(fill.rect.width() % c.modulePixels, 0);
        }
        EXPECT_EQ(fills.front().rect.left, 10 + 11 * c.modulePixels);  // after the left quiet zone
    }
}

// Turned symbols start at the anchor side: left, bottom, right, top for 0, 90, 180, 270 degrees.
TEST(BarDraw, TurnsCounterClockwiseFromTheStartEdge) {
    struct Case {
        int angle;
        Rect rect;
        Rect covered;
    };
    // At 2 pixels a module, the rectangles leave 30 spare pixels along the length; the cases show
    // which side takes that slack.
    const int length = 2 * kEan13Modules;
    // At 0 and 270 degrees the covered box sits at the top-left. At 90 degrees it moves 30 pixels
    // down, and at 180 degrees it moves 30 pixels right. -90 behaves like 270.
    const Case cases[] = {
        {0, {100, 100, 100 + length + 30, 180}, {100, 100, 100 + length, 180}},
        {90, {100, 100, 180, 100 + length + 30}, {100, 130, 180, 100 + length + 30}},
        {180, {100, 100, 100 + length + 30, 180}, {130, 100, 100 + length + 30, 180}},
        {270, {100, 100, 180, 100 + length + 30}, {100, 100, 180, 100 + length}},
        {-90, {100, 100, 180, 100 + length + 30}, {100, 100, 180, 100 + length}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const UniqueBar bar = makeBar(KitType::Ean13, "4006381333931");
        RecordingCanvas canvas;
        BarDraw(bar.get(), canvas, c.rect, c.angle, kReadableNone);
        Rect covered;
        ASSERT_TRUE(BarGetRect(bar.get(), covered));
        EXPECT_EQ(covered, c.covered);

        // Bars span the breadth; the first bar lies 11 modules (22 pixels) in from the start.
        const auto fills = canvas.callsOf<RecordedFill>();
        const Rect bars = boundsOf(fills);
        const bool sideways = c.angle % 180 != 0;
        // 80 is the rectangle's breadth, so with no text the bars fill all of it.
        EXPECT_EQ(sideways ? bars.width() : bars.height(), 80);
        const Rect& first = fills.front().rect;
        // The gap is measured from the start edge for each angle; the last branch serves both 270
        // and -90.
        const int startGap = c.angle == 0     ? first.left - covered.left
                             : c.angle == 90  ? covered.bottom - first.bottom
                             : c.angle == 180 ? covered.right - first.right
                                              : first.top - covered.top;
        EXPECT_EQ(startGap, 22);
    }
}

// The renderer draws in 2880 logical units per inch; modules still fall on device pixels.
TEST(BarDraw, WorksInDevicePixelsUnderALogicalMappingAndRestoresIt) {
    RecordingCanvas canvas(300);
    const render::Mapping inches = render::Mapping::scaled({2880, 2880}, {300, 300});
    canvas.setMapping(inches);
    render::LogFont font;
    font.height = 288;  // 30 device pixels
    canvas.selectFont(font);
    canvas.setTextColor(render::rgb(0, 0, 255));

    const UniqueBar bar = makeBar(KitType::Ean13, "4006381333931");
    // 5760 by 2880 units is 600 by 300 pixels, and 600 / 113 gives 5 whole pixels a module, which
    // uses 565 pixels.
    const Rect logical{0, 0, 2880 * 2, 2880};  // 600 x 300 device pixels: 5 pixels a module
    BarDrawEx(bar.get(), canvas, logical, 0, kReadableBelow);

    // Both the mapping and the font that the caller selected must be back in place after the draw.
    EXPECT_EQ(canvas.mapping(), inches);
    EXPECT_EQ(canvas.font(), font);
    // Module alignment is checked in device pixels, at multiples of 5. The bars take the colour
    // that was set as the canvas's text colour.
    for (const RecordedFill& fill : canvas.callsOf<RecordedFill>()) {
        EXPECT_EQ(fill.rect.left % 5, 0);
        EXPECT_EQ(fill.color, render::rgb(0, 0, 255));
    }
    const auto texts = canvas.callsOf<RecordedText>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "4");
    EXPECT_EQ(texts[1].text, "006381");
    EXPECT_EQ(texts[2].text, "333931");
    // The 288-unit font height arrives as 30 pixels, and the text sits on the last 30 pixels of
    // the 300-pixel breadth.
    for (const RecordedText& text : texts) {
        EXPECT_EQ(text.font.height, 30);
        EXPECT_EQ(text.origin.y, 300 - 30);
    }
    Rect covered;
    ASSERT_TRUE(BarGetRect(bar.get(), covered));
    // The covered rectangle comes back in logical units: 565 pixels mapped back give 5424 units.
    EXPECT_EQ(covered, (Rect{0, 0, inches.toLogical(render::Point{kEan13Modules * 5, 0}).x, 2880}));
}

TEST(BarDraw, ReadableTextSideAndTurn) {
    struct Case {
        std::uint32_t options;
        int angle;
        std::size_t texts;
        int escapement;
    };
    // Escapement is in tenths of a degree, so 90 and 270 degrees give 900 and 2700, and an
    // unturned symbol leaves it at 0.
    for (const Case c : {Case{kReadableNone, 0, 0, 0}, Case{kReadableAbove, 0, 1, 0},
                         Case{kReadableBelow, 90, 1, 900}, Case{kReadableBelow, 270, 1, 2700}}) {
        SCOPED_TRACE(c.options);
        RecordingCanvas canvas;
        render::LogFont font;
        font.height = 20;
        canvas.selectFont(font);
        const UniqueBar bar = makeBar(KitType::Code128StartB, "Labrix");
        BarDraw(bar.get(), canvas, {0, 0, 400, 400}, c.angle, c.options);
        const auto texts = canvas.callsOf<RecordedText>();
        ASSERT_EQ(texts.size(), c.texts);
        if (texts.empty()) continue;
        EXPECT_EQ(texts[0].text, "Labrix");
        EXPECT_EQ(texts[0].font.escapement, c.escapement);
        // Text above starts at the top edge and pushes the bars down by the 20-pixel font height.
        if (c.options == kReadableAbove) {
            EXPECT_EQ(texts[0].origin.y, 0);
            EXPECT_EQ(boundsOf(canvas.callsOf<RecordedFill>()).top, 20);
        }
    }
}

TEST(BarDraw, MeasuringDrawsNothing) {
    RecordingCanvas canvas;
    const UniqueBar bar = makeBar(KitType::Code39, "ABC");
    // With kMeasureOnly nothing is drawn, yet the covered rectangle is still set. At 270 degrees
    // the 1000-pixel width is the breadth, and the symbol fills all of it.
    BarDraw(bar.get(), canvas, {0, 0, 1000, 50}, 270,
            kReadableBelow | kMeasureOnly | kScreenDisplay);
    EXPECT_TRUE(canvas.calls().empty());
    Rect covered;
    ASSERT_TRUE(BarGetRect(bar.get(), covered));
    EXPECT_EQ(covered.width(), 1000);
    EXPECT_GT(covered.height(), 0);
}

// What a symbology cannot encode: nothing on a printer, a crossed-out box on the screen, and no
// rectangle either way.
struct BadData {
    const char* what;
    KitType type;
    std::string data;
    std::string addOn;
    // Most rows expect NotEncodable; the other rows name a more specific error.
    KitError fault = KitError::NotEncodable;
    SymbolOptions options = {};
};

class BadDataTest : public ::testing::TestWithParam<BadData> {};

TEST_P(BadDataTest, DrawsNothingForPrintersAndAMarkedBoxOnScreen) {
    const BadData& c = GetParam();
    const UniqueBar bar = makeBar(c.type, c.data, c.addOn);
    BarSetSymbolOptions(bar.get(), c.options);
    Rect covered;
    // The fault is compared as the text that kitErrorText gives. BarSymbolLength must also give no
    // length for data that cannot be encoded.
    EXPECT_EQ(BarDataFault(bar.get()), kitErrorText(c.fault));
    EXPECT_FALSE(BarSymbolLength(bar.get(), 1).has_value());

    RecordingCanvas printer;
    // Without kScreenDisplay the draw makes no canvas calls and leaves no covered rectangle.
    BarDraw(bar.get(), printer, {0, 0, 300, 100}, 0, kReadableBelow);
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_FALSE(BarGetRect(bar.get(), covered));

    RecordingCanvas screen;
    // On screen, even at 90 degrees, exactly six lines are drawn in the unturned rectangle. The
    // first starts at the top-left corner, and the second ends at (299, 99), the last pixel inside
    // the rectangle's exclusive right and bottom edges.
    BarDraw(bar.get(), screen, {0, 0, 300, 100}, 90, kReadableBelow | kScreenDisplay);
    const auto lines = screen.callsOf<RecordedLine>();
    EXPECT_EQ(lines.size(), screen.calls().size());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].from, (render::Point{0, 0}));
    EXPECT_EQ(lines[1].to, (render::Point{299, 99}));
    EXPECT_FALSE(BarGetRect(bar.get(), covered));
}

// Each instance is named after its what field, so that field must be a valid gtest name made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EverySymbology, BadDataTest,
    ::testing::Values(
        BadData{"Ean13WrongCheckDigit", KitType::Ean13, "4006381333932", ""},
        BadData{"Ean13Letters", KitType::Ean13, "40063813339A1", ""},
        BadData{"Ean13TooShort", KitType::Ean13, "40063813339", ""},
        BadData{"Ean8WrongCheckDigit", KitType::Ean8, "96385075", ""},
        BadData{"UpcAWrongCheckDigit", KitType::UpcA, "036000291453", ""},
        BadData{"UpcENumberSystem2", KitType::UpcE, "21234565", ""},
        BadData{"UpcEWrongCheckDigit", KitType::UpcE, "01234566", ""},
        BadData{"AddOnShorterThanItsType", KitType::Ean13AddOn2, "4006381333931", "1"},
        BadData{"AddOnMissing", KitType::UpcAAddOn5, "036000291452", ""},
        BadData{"AddOnLetters", KitType::Ean8AddOn5, "96385074", "12a45"},
        BadData{"CodabarStopMissing", KitType::Codabar, "A123", ""},
        BadData{"CodabarStartInside", KitType::Codabar, "A12B34B", ""},
        BadData{"Code39LowerCase", KitType::Code39, "abc", ""},
        BadData{"Code39StartCharacter", KitType::Code39WithCheck, "A*B", ""},
        BadData{"TwoOfFiveLetters", KitType::TwoOfFive, "12A4", ""},
        BadData{"Interleaved2of5Empty", KitType::Interleaved2of5, "", ""},
        BadData{"Code93ExtendedByte", KitType::Code93,
                "Gr\xFC\xDF"
                "e",
                ""},
        BadData{"PostnetSixDigits", KitType::Postnet, "123456", ""},
        BadData{"Code128OnlyMarkers", KitType::Code128StartB, "\xE3\xE4", ""},
        BadData{"Gs1ControlCharacter", KitType::Ean128StartB, "(10)A\tB", ""},
        BadData{"Gs1ExtendedByte", KitType::Ean128StartB, "(10)\xFC", ""},
        BadData{"Gs1OnlySeparator", KitType::Ean128StartC, "\xE6", ""},
        BadData{"QrTooLong", KitType::QrCode, std::string(7100, 'A'), "", KitError::TooLong},
        BadData{"QrEmpty", KitType::QrCode, "", ""},
        BadData{"QrVersionTooSmall",
                KitType::QrCode,
                std::string(30, 'A'),
                "",
                KitError::BadOption,
                {0, 1, false}},
        BadData{"DataMatrixTooLong", KitType::DataMatrix, std::string(3200, 'A'), "",
                KitError::TooLong},
        BadData{"DataMatrixSizeTooSmall",
                KitType::DataMatrix,
                "Hello world",
                "",
                KitError::BadOption,
                {0, 1, false}},
        BadData{"Pdf417TooLong", KitType::Pdf417, std::string(3000, '\xC4'), "", KitError::TooLong},
        BadData{"AztecTooLong", KitType::Aztec, std::string(3900, 'A'), "", KitError::TooLong},
        BadData{
            "AztecUnknownSize", KitType::Aztec, "Hello", "", KitError::BadOption, {0, 60, false}},
        BadData{"Gs1DataMatrixUmlaut", KitType::Gs1DataMatrix, "(10)\xFC", "",
                KitError::BadCharacter},
        BadData{"Gs1DataMatrixWrongCheckDigit", KitType::Gs1DataMatrix, "(01)01234567890127", "",
                KitError::BadGs1Data},
        BadData{"Gs1QrUnknownIdentifier", KitType::Gs1QrCode, "(23)12", "", KitError::BadGs1Data},
        BadData{"Gs1QrImpossibleDate", KitType::Gs1QrCode, "(17)201299", "", KitError::BadGs1Data},
        BadData{"Gs1QrNoIdentifier", KitType::Gs1QrCode, "ABC", "", KitError::BadGs1Data},
        BadData{"DataBarLetters", KitType::DataBarOmnidirectional, "(01)0123456789012A", "",
                KitError::BadCharacter},
        BadData{"DataBarWrongCheckDigit", KitType::DataBarOmnidirectional, "01234567890127", "",
                KitError::BadCheckDigit},
        BadData{"DataBarSecondGroup", KitType::DataBarOmnidirectional, "(01)01234567890128(10)AB",
                "", KitError::BadGs1Data},
        BadData{"DataBarLimitedIndicator2", KitType::DataBarLimited, "(01)21234567890120", ""},
        BadData{"DataBarLimitedTooLong", KitType::DataBarLimited, "012345678901234", "",
                KitError::TooLong},
        BadData{"DataBarExpandedControlCharacter", KitType::DataBarExpanded, "(10)A\tB", "",
                KitError::BadCharacter},
        BadData{"DataBarExpandedTooLong", KitType::DataBarExpanded,
                "(10)" + std::string(20, 'A') + "(21)" + std::string(20, 'B') + "(91)" +
                    std::string(60, 'C'),
                "", KitError::TooLong}),
    [](const ::testing::TestParamInfo<BadData>& param) { return param.param.what; });

// The renderer passes the content with a length that can exceed it (an add-on cut short by a
// short content): the kit takes what is there and never reads past it.
TEST(BarSetData, LengthBeyondTheDataTakesOnlyTheData) {
    // The 15 characters split into a 13-digit main part and "12". The add-on call claims 5
    // characters from a view that holds only 2.
    const std::string content = "400638133393112";
    const UniqueBar bar(BarCreate(static_cast<int>(KitType::Ean13AddOn5), 256));
    BarSetData(bar.get(), std::string_view(content).substr(0, 13), 13, {}, 0);
    BarSetAddOnData(bar.get(), std::string_view(content).substr(13), 5);
    RecordingCanvas canvas;
    BarDraw(bar.get(), canvas, {0, 0, 400, 100}, 0, kReadableBelow);
    Rect covered;
    EXPECT_FALSE(BarGetRect(bar.get(), covered));  // "12" is no 5-digit add-on

    // The length 99 runs past the five-digit literal, yet only those digits are read and the
    // add-on is accepted.
    BarSetAddOnData(bar.get(), "12345", 99);
    BarDraw(bar.get(), canvas, {0, 0, 400, 100}, 0, kReadableBelow);
    EXPECT_TRUE(BarGetRect(bar.get(), covered));
}

TEST(BarSetData, CaptionReplacesTheReadableText) {
    RecordingCanvas canvas;
    const UniqueBar bar(BarCreate(static_cast<int>(KitType::Ean128StartC), 256));
    const std::string content = "(10)1234\xE6(00)340123450000000017";
    // The data carries no parentheses, while the caption, which has them, is what the readable
    // text is made from. 27 is the data's length, with the separator byte counted.
    BarSetData(bar.get(),
               "101234\xE6"
               "00340123450000000017",
               27, content, static_cast<int>(content.size()));
    BarDraw(bar.get(), canvas, {0, 0, 800, 100}, 0, kReadableBelow);
    const auto texts = canvas.callsOf<RecordedText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "(10)1234(00)340123450000000017");  // the separator is not shown
}

}  // namespace
}  // namespace labrix::barcode
