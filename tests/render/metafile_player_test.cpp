/*
 * Plays enhanced and placeable Windows metafiles, built byte by byte with the fixture builders,
 * onto a RecordingCanvas. Each test checks the recorded fills, strokes, clips, texts and images
 * against hand-computed coordinates. A parameterised test follows one red rectangle through all
 * four quarter turns. The other tests cover the mapping mode, world transform and saved states,
 * then text, bitmaps, paths and clips, then the window of a placeable WMF. The last two feed in
 * damaged bytes and refused input.
 */
#include "render/metafile_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "support/metafile_fixtures.h"

namespace labrix::render {
namespace {

using namespace labrix::testing;

// A picture of 100 x 50 pixels at 100 pixels per inch.
constexpr Size kPicture{100, 50};
// Every fixture picture is kPicture at this resolution, so a 200 x 100 target scales it by 2.
constexpr int kResolution = 100;

// A red filled rectangle from (10, 10) to (60, 40) within the 100 x 50 picture; every turn case
// checks its corners.
std::string redRectangle() {
    EmfRecords emf;
    selectBrush(emf, 0, rgb(255, 0, 0));
    emf.add(EmrRectangle, {10, 10, 60, 40});
    return emf.file(kPicture, kResolution);
}

// The first four path points, the corners of a rectangle path; the path must hold at least four
// points.
std::vector<PointF> corners(const Path& path) {
    return {path.points().begin(), path.points().begin() + 4};
}

// ASSERT_EQ returns only from this helper, so after a size mismatch the calling test goes on.
// Points must agree within 0.01 on each axis.
void expectNear(const std::vector<PointF>& actual, const std::vector<PointF>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "point " << i;
    }
}

// turns counts quarter turns; expected lists the rectangle's four corners in target pixels.
struct TurnCase {
    std::int32_t turns;
    Rect target;
    std::vector<PointF> expected;
};

class MetafileTurnTest : public ::testing::TestWithParam<TurnCase> {};

// The rectangle is drawn with the default pen, so exactly one fill and one stroke are recorded.
TEST_P(MetafileTurnTest, StretchesTheFrameIntoTheTargetTurnedLikeABitmap) {
    RecordingCanvas canvas;
    ASSERT_TRUE(playEnhancedMetafile(canvas, redRectangle(), GetParam().target, GetParam().turns));
    const auto fills = canvas.callsOf<RecordedPathFill>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush, (Brush{BrushStyle::Solid, rgb(255, 0, 0)}));
    expectNear(corners(fills[0].path), GetParam().expected);
    const auto outlines = canvas.callsOf<RecordedPathStroke>();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].stroke.width, 0.0);  // the default pen draws one pixel wide
    // The frame clips while the picture draws and lets go afterwards.
    ASSERT_GE(canvas.callsOf<RecordedClip>().size(), 2u);
    EXPECT_EQ(canvas.callsOf<RecordedClip>().front().paths.size(), 1u);
    EXPECT_TRUE(canvas.callsOf<RecordedClip>().back().paths.empty());
}

// Turn 0 scales by 2 into 200 x 100 at (200, 100), so corner (10, 10) lands at (220, 120). Turns 1
// to 3 play into targets at (0, 0) at scale 1. Turn 1 sends (60, 10) to (10, 40), turn 2 sends (x,
// y) to (100 - x, 50 - y), and turn 3 sends (x, y) to (50 - y, x).
INSTANTIATE_TEST_SUITE_P(
    Turns, MetafileTurnTest,
    ::testing::Values(
        TurnCase{0, {200, 100, 400, 200}, {{220, 120}, {320, 120}, {320, 180}, {220, 180}}},
        // A quarter turn counter-clockwise: (x, y) of the picture goes to (y, width - x).
        TurnCase{1, {0, 0, 50, 100}, {{10, 90}, {10, 40}, {40, 40}, {40, 90}}},
        TurnCase{2, {0, 0, 100, 50}, {{90, 40}, {40, 40}, {40, 10}, {90, 10}}},
        TurnCase{3, {0, 0, 50, 100}, {{40, 10}, {40, 60}, {10, 60}, {10, 10}}}));

// Window 1000 x 1000 onto viewport 100 x 50 scales x by 0.1 and y by 0.05. The first rectangle,
// shifted by window origin 500, becomes (0, 0)-(100, 100) and lands at (0, 0)-(10, 5). RestoreDc
// -1 brings origin 0 back. The world transform then moves the second rectangle to (100, 200)-(200,
// 300), which lands at (10, 10)-(20, 15).
TEST(MetafilePlayerTest, MapsWindowAndViewportWorldTransformAndSavedStates) {
    EmfRecords emf;
    emf.add(EmrSetMapMode, {8});  // anisotropic
    emf.add(EmrSetWindowExtEx, {1000, 1000});
    emf.add(EmrSetViewportExtEx, {100, 50});
    emf.add(EmrSaveDc, {});
    emf.add(EmrSetWindowOrgEx, {500, 0});
    emf.add(EmrRectangle, {500, 0, 600, 100});  // shifted to the left edge
    emf.add(EmrRestoreDc, {-1});
    std::string xform;
    base::ByteWriter w(xform);
    // Six floats: the identity 2 x 2 matrix, then a shift of 100 in x and 200 in y.
    for (const float v : {1.0f, 0.0f, 0.0f, 1.0f, 100.0f, 200.0f}) w.putValue(v);
    emf.add(EmrSetWorldTransform, xform);
    emf.add(EmrRectangle, {0, 0, 100, 100});  // moved by the world transform
    RecordingCanvas canvas;
    playEnhancedMetafile(canvas, emf.file(kPicture, kResolution), {0, 0, 100, 50}, 0);
    const auto fills = canvas.callsOf<RecordedPathFill>();
    ASSERT_EQ(fills.size(), 2u);
    expectNear(corners(fills[0].path), {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    expectNear(corners(fills[1].path), {{10, 10}, {20, 10}, {20, 15}, {10, 15}});
}

TEST(MetafilePlayerTest, PlaysTextBitmapsPathsAndClips) {
    EmfRecords emf;
    selectFont(emf, -20, "Arial");
    emf.add(EmrSetTextColor, {static_cast<std::int32_t>(rgb(0, 0, 255))});
    textOut(emf, 5, 6, "Gr\xFC\xDF");
    stretchBitmap(emf, 50, 0, 20, 10, 2, 1, {rgb(255, 0, 0), rgb(0, 255, 0)});
    constexpr std::uint32_t kSourceAnd = 0x008800C6;
    // The same bitmap call with the SRCAND raster operation, recorded as a separate image call.
    // Its place at (0, 20), 20 x 10, doubles to the rect (0, 40, 40, 60).
    stretchBitmap(emf, 0, 20, 20, 10, 1, 1, {rgb(0, 0, 0)}, kSourceAnd);
    emf.add(EmrIntersectClipRect, {0, 0, 50, 25});
    emf.add(EmrBeginPath, {});
    emf.add(EmrMoveToEx, {0, 0});
    emf.add(EmrLineTo, {40, 0});
    emf.add(EmrPolyBezierTo16, shortPoints({40, 20, 20, 20, 0, 0}));
    emf.add(EmrCloseFigure, {});
    emf.add(EmrEndPath, {});
    emf.add(EmrFillPath, {0, 0, 0, 0});
    RecordingCanvas canvas;
    // The 200 x 100 target doubles everything: font height -20 becomes -40 and text at (5, 6)
    // starts at (10, 12). The 2-pixel bitmap at x 50, 20 wide, starts at 100 and spans 40.
    playEnhancedMetafile(canvas, emf.file(kPicture, kResolution), {0, 0, 200, 100}, 0);

    const auto texts = canvas.callsOf<RecordedText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Gr\xFC\xDF");
    EXPECT_EQ(texts[0].font.height, -40);
    EXPECT_EQ(texts[0].color, rgb(0, 0, 255));
    EXPECT_EQ(texts[0].origin, (Point{10, 12}));

    const auto images = canvas.callsOf<RecordedPlacedImage>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image.pixels, (std::vector<ColorRef>{rgb(255, 0, 0), rgb(0, 255, 0)}));
    EXPECT_NEAR(images[0].placement.m11, 20.0, 1e-9);  // 2 pixels across 40
    EXPECT_NEAR(images[0].placement.dx, 100.0, 1e-9);

    // A picture ANDed with the page, as labels' pictures are, stays ANDed.
    const auto anded = canvas.callsOf<RecordedImage>();
    ASSERT_EQ(anded.size(), 1u);
    EXPECT_EQ(anded[0].rect, (Rect{0, 40, 40, 60}));

    const auto clips = canvas.callsOf<RecordedClip>();
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(clips[1].paths.size(), 2u);  // the frame and the clip rectangle

    const auto fills = canvas.callsOf<RecordedPathFill>();
    ASSERT_EQ(fills.size(), 1u);
    const std::vector<Path::Verb> verbs{Path::Verb::Move, Path::Verb::Line, Path::Verb::Cubic,
                                        Path::Verb::Close};
    EXPECT_EQ(fills[0].path.verbs(), verbs);
    // The path ends in EmrFillPath, which fills without stroking, unlike the rectangle of the turn
    // test.
    EXPECT_EQ(canvas.callsOf<RecordedPathStroke>().size(), 0u);
}

// The reversed window extent makes the window 1000 x 500, played into 200 x 100 at a scale of 0.2.
// Left 100, top 100, right 600, bottom 400 become (20, 20) to (120, 80).
TEST(MetafilePlayerTest, PlaysAPlaceableWmfInItsWindow) {
    WmfBuilder wmf;
    wmf.add(MetaSetWindowOrg, {0, 0});
    wmf.add(MetaSetWindowExt, {500, 1000});
    wmf.addWithColour(MetaCreateBrushIndirect, {0}, rgb(0, 128, 0), {0});
    wmf.add(MetaSelectObject, {0});
    wmf.add(MetaRectangle, {400, 600, 100, 100});  // bottom, right, top, left
    RecordingCanvas canvas;
    ASSERT_TRUE(playPlaceableWmf(canvas, wmf.file(1000, 500, 1000), {0, 0, 200, 100}, 0));
    const auto fills = canvas.callsOf<RecordedPathFill>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, rgb(0, 128, 0));
    expectNear(corners(fills[0].path), {{20, 20}, {120, 20}, {120, 80}, {20, 80}});
}

// Damaged and hostile metafiles: every cut of a sound one, records that claim more than they
// hold, object numbers and saved states far out of range. Nothing may crash or read outside
// the bytes (the sanitizer build runs this too).
TEST(MetafilePlayerTest, SurvivesDamagedMetafiles) {
    EmfRecords emf;
    selectBrush(emf, 2, rgb(0, 0, 0), 5);
    emf.add(EmrPolygon16, shortPoints({0, 0, 50, 0, 50, 50}));
    emf.add(EmrPolygon16, std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\x7F", 20));
    // An object number at the top of the 32-bit range, then deletion of object -1.
    emf.add(EmrSelectObject, {0x7FFFFFFF});
    emf.add(EmrDeleteObject, {-1});
    for (int i = 0; i < 1030; ++i) emf.add(EmrSaveDc, {});  // past the cap on saved states
    // A negative restore reaching far past the saved states, then a positive one.
    emf.add(EmrRestoreDc, {-100000});
    emf.add(EmrRestoreDc, {1});
    // A zero window extent before mapping mode 8, followed by an ellipse spanning almost the whole
    // 32-bit range.
    emf.add(EmrSetWindowExtEx, {0, 0});
    emf.add(EmrSetMapMode, {8});
    emf.add(EmrEllipse, {-2147483647, -2147483647, 2147483647, 2147483647});
    stretchBitmap(emf, 0, 0, 10, 10, 2, 2, {0, 0, 0, 0});
    textOut(emf, 0, 0, "x");
    const std::string sound = emf.file(kPicture, kResolution);
    // Every cut through the first records, then a sample of the rest.
    for (std::size_t length = 0; length <= sound.size(); length += length < 600 ? 1 : 61) {
        RecordingCanvas canvas;
        std::string cut = sound.substr(0, length);
        playEnhancedMetafile(canvas, cut, {0, 0, 100, 50}, 0);
        if (length > 200) {
            // Lengths and counts patched to nonsense.
            for (std::size_t at : {length - 4, length / 2}) {
                std::string patched = sound;
                patched[at] = '\xFF';
                patched[at + 1] = '\xFF';
                RecordingCanvas other;
                playEnhancedMetafile(other, patched, {0, 0, 100, 50}, 1);
            }
        }
    }
    WmfBuilder wmf;
    // A polygon claiming 32767 points with none following, then selection of object -1; every cut
    // of this placeable WMF is played.
    wmf.add(MetaPolygon, {32767, 0, 0});
    wmf.add(MetaSelectObject, {-1});
    const std::string placeable = wmf.file(100, 100, 1440);
    for (std::size_t length = 0; length <= placeable.size(); ++length) {
        RecordingCanvas canvas;
        playPlaceableWmf(canvas, placeable.substr(0, length), {0, 0, 100, 100}, 0);
    }
    // The test passes when none of the plays above crashes; their results are not checked.
    SUCCEED();
}

// Plain text, 40 zero bytes and a BMP picture are each refused, and the canvas records no call at
// all.
TEST(MetafilePlayerTest, RefusesWhatIsNoMetafile) {
    RecordingCanvas canvas;
    EXPECT_FALSE(
        playEnhancedMetafile(canvas, "not a metafile at all, not at all", {0, 0, 9, 9}, 0));
    EXPECT_FALSE(playPlaceableWmf(canvas, std::string(40, '\0'), {0, 0, 9, 9}, 0));
    document::Picture bitmap;
    bitmap.format = document::Picture::Format::Bmp;
    EXPECT_FALSE(drawMetafile(canvas, bitmap, {0, 0, 9, 9}, 0));
    EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace labrix::render
