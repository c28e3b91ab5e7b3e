/*
 * Tests sheet painting. paintSheet hatches the page, outlines every label of the sheet format in
 * column order with rounded corners, draws objects marked for duplication on every label with a
 * marker image on each copy, and leaves out selected objects when asked. Objects keep their
 * positions, and the document keeps its resolution, after painting.
 */
#include <gtest/gtest.h>

#include "render/sheet_painter.h"
#include "render_fixture.h"

namespace labrix::render {
namespace {

class SheetPainting : public RendererTest {
protected:
    SheetPainting() {
        // Two columns and three rows of 40 x 20 mm labels, 5 mm apart, 10 mm margins.
        format::SheetFormat& sheet = document.sheetFormat;
        sheet.EtikettBreite = 40.0;
        sheet.EtikettHoehe = 20.0;
        sheet.EtikettRundung = 2.0;
        sheet.AnzahlEtikettenNeben = 2;
        sheet.AnzahlEtikettenUeber = 3;
        sheet.EtikettAbstandLinks = 5.0;
        sheet.EtikettAbstandOben = 5.0;
        sheet.AbstandSeiteLinks = 10.0;
        sheet.AbstandSeiteOben = 10.0;
        sheet.SeitenBreite = 105.0;
        sheet.SeitenHoehe = 95.0;
    }

    void paint(bool hideSelected = false) {
        // Paints into a 600 x 500 pixel window; hideSelected decides whether selected objects are
        // left out.
        paintSheet(document, target, SheetPaintOptions{{600, 500}, hideSelected, 0, {}});
    }
};

TEST_F(SheetPainting, PageIsHatchedAndEveryLabelOutlinedWithItsRounding) {
    document.pixelsPerInch = 600;  // the file's resolution is not the paint's: it uses the zoom's
    paint();
    EXPECT_EQ(document.pixelsPerInch, 600);
    const auto fills = canvas.callsOf<RecordedFill>();
    ASSERT_EQ(fills.size(), 1u);
    // The hatch fill runs from the ruler edge at 3 to the window's size.
    EXPECT_EQ(fills[0].rect, (Rect{3, 3, 600, 500}));
    const auto figures = canvas.callsOf<RecordedFigure>();
    ASSERT_EQ(figures.size(), 7u);
    EXPECT_EQ(figures[0].kind, FigureKind::Rectangle);
    // The page is 105 x 95 mm, which is 496 x 449 pixels at the zoom's 120 dpi.
    EXPECT_EQ(figures[0].rect, (Rect{0, 0, 496, 449}));
    EXPECT_EQ(figures[0].pen, (Pen{PenStyle::Dot, 1, rgb(255, 0, 0)}));
    EXPECT_EQ(figures[0].brush, (Brush{BrushStyle::ForwardDiagonal, rgb(255, 0, 0)}));
    EXPECT_EQ(figures[0].background, BackgroundMode::Opaque);
    // Column 0 top to bottom, then column 1; corners of 2 mm (9 pixels).
    const Rect labels[] = {{47, 47, 236, 142},  {47, 165, 236, 260},  {47, 283, 236, 378},
                           {260, 47, 449, 142}, {260, 165, 449, 260}, {260, 283, 449, 378}};
    // Label edges are at 10, 50, 55 and 95 mm across and at 10, 30, 35, 55, 60 and 80 mm down. In
    // pixels these are 47, 236, 260 and 449, and 47, 142, 165, 260, 283 and 378.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(figures[i + 1].kind, FigureKind::RoundRect);
        EXPECT_EQ(figures[i + 1].rect, labels[i]) << i;
        EXPECT_EQ(figures[i + 1].corner, (Size{9, 9}));
        EXPECT_EQ(figures[i + 1].brush, (Brush{BrushStyle::Solid, rgb(255, 255, 255)}));
        EXPECT_EQ(figures[i + 1].background, BackgroundMode::Transparent);
    }
}

TEST_F(SheetPainting, DuplicatedObjectsRepeatOnEveryLabelWithMarkers) {
    const std::int32_t copied = addText("A", 12.0, 11.0, 5.0);
    document.text(copied).layout.Duplizieren = 255;
    addText("B", 60.0, 11.0, 5.0);
    paint();
    const auto texts = canvas.callsOf<RecordedText>();
    ASSERT_EQ(texts.size(), 7u);
    // The first label, then the copies shifted by each label's offset, then the other text.
    const Point origins[] = {{57, 52}, {57, 170}, {57, 288}, {269, 52}, {269, 170}, {269, 288}};
    // Each copy adds 25 mm per row and 45 mm per column to the anchor (12, 11) before converting,
    // so the second row is at 36 mm, which is 170, and the second column at 57 mm, which is 269.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(texts[i].text, "A");
        EXPECT_EQ(texts[i].origin, origins[i]) << i;
    }
    EXPECT_EQ(texts[6].text, "B");
    const auto markers = canvas.callsOf<RecordedImage>();
    // There are five markers, one on each copy and none on the first label; the first sits at the
    // copy's anchor (57, 170), 11 pixels square.
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_EQ(markers[0].rect, (Rect{57, 170, 68, 181}));
    EXPECT_EQ(markers[0].image.at(0, 0), 0u) << "its corner at the anchor";
    // The object's position is the same after painting as before.
    EXPECT_DOUBLE_EQ(document.text(copied).layout.XPos, 12.0);
    EXPECT_DOUBLE_EQ(document.text(copied).layout.YPos, 11.0);
}

TEST_F(SheetPainting, MarkersLieInsideTurnedLabels) {
    struct Case {
        std::int32_t ausrichtung;
        Point corner;  // of the marker relative to the copy's anchor
        Point inked;   // its pixel at the anchor
    };
    // Each Ausrichtung puts the marker's 11-pixel square in a different corner around the anchor;
    // the inked pixel lies at the anchor, and the pixel diagonally opposite it stays white.
    for (const Case c : {Case{1, {0, -11}, {0, 10}}, Case{2, {-11, -11}, {10, 10}},
                         Case{3, {-11, 0}, {10, 0}}}) {
        reset();
        document.sheetFormat.AnzahlEtikettenUeber = 2;
        document.sheetFormat.Ausrichtung = c.ausrichtung;
        const std::int32_t index = addShape(10.0, 10.0, 5.0, 5.0);
        document.shape(index).Duplizieren = 1;
        paint();
        const auto markers = canvas.callsOf<RecordedImage>();
        ASSERT_EQ(markers.size(), 1u);
        const RecordedImage& marker = markers[0];
        EXPECT_EQ(marker.rect.width(), 11);
        EXPECT_EQ(marker.image.at(c.inked.x, c.inked.y), 0u) << c.ausrichtung;
        EXPECT_EQ(marker.image.at(10 - c.inked.x, 10 - c.inked.y), rgb(255, 255, 255));
    }
}

TEST_F(SheetPainting, SelectedObjectsAreLeftOutWhileTheFrameIsHidden) {
    const std::int32_t index = addText("A", 12.0, 11.0, 5.0);
    view.selection.push_back(document.idOf({document::ObjectKind::Text, {}, index}));
    // With hideSelected the one selected text is left out; without it, the text is drawn.
    paint(true);
    EXPECT_TRUE(canvas.callsOf<RecordedText>().empty());
    paint(false);
    EXPECT_EQ(canvas.callsOf<RecordedText>().size(), 1u);
}

TEST(TurnButton, ShowsTheLabelTurnInDegrees) {
    // Turn n gives the number 90 × n followed by the byte 0xB0.
    EXPECT_EQ(turnButtonCaption(0), "0\xB0");
    EXPECT_EQ(turnButtonCaption(1), "90\xB0");
    EXPECT_EQ(turnButtonCaption(2), "180\xB0");
    EXPECT_EQ(turnButtonCaption(3), "270\xB0");
}

}  // namespace
}  // namespace labrix::render
