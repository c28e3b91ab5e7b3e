/*
 * Tests the export area and drawing for metafiles. allObjectsArea and selectionArea gather the
 * objects and the pixel rectangle around them at 120 dpi. renderToMetafile draws them at a printer
 * resolution from the area's corner, and RendererMeasurer reports sizes in millimetres.
 */
#include <gtest/gtest.h>

#include "render/export_area.h"
#include "render/object_measurer.h"
#include "render/units.h"
#include "render_fixture.h"

namespace labrix::render {
namespace {

using document::ObjectKind;
using Export = RendererTest;

TEST_F(Export, AreaOfOneTextAtHundredPercent) {
    addText("ABC", 10.0, 50.0, 5.0);
    const ExportArea exported = allObjectsArea(document, 120);
    // The text at (10, 50) mm, 30 mm wide and 5 mm high, spans 47 to 189 across and 236 to 260
    // down; those 142 x 24 pixels are 30.05 x 5.08 mm.
    EXPECT_EQ(exported.area, (Rect{47, 236, 189, 260}));
    EXPECT_EQ(hundredthsOfMm({142, 24}, 120), (Size{3005, 508}));
}

TEST_F(Export, UnprintedTextsOnlyWhenSelectedAndFramesWidenTheArea) {
    const std::int32_t hidden = addText("ABC", 10.0, 50.0, 5.0);
    document.text(hidden).layout.NichtDrucken = 1;
    addShape(0.0, 0.0, 5.0, 5.0, ObjectKind::Frame);
    addShape(60.0, 60.0, 10.0, 10.0);

    const ExportArea all = allObjectsArea(document, 120);
    EXPECT_EQ(all.objects.size(), 2u);
    // The unprinted text is left out. The frame at 0 starts the area, and the shape ends it at 283
    // + 47 = 330, which is its 60 mm anchor plus its 10 mm size, each in pixels.
    EXPECT_EQ(all.area, (Rect{0, 0, 330, 330}));

    const std::vector<document::ObjectId> selection{document.idOf({document::ObjectKind::Text, {}, hidden})};
    const ExportArea selected = selectionArea(document, selection, 120);
    ASSERT_EQ(selected.objects.size(), 1u);
    EXPECT_EQ(selected.area, (Rect{47, 236, 189, 260}));
    // A given rectangle replaces the objects' area, and its corners are put in order, left before
    // right and top before bottom.
    EXPECT_EQ(selectionArea(document, selection, 120, Rect{50, 240, 40, 230}).area,
              (Rect{40, 230, 50, 240}));
}

TEST_F(Export, DrawsAtThePrinterResolutionFromTheAreaCornerAndRestoresTheWindow) {
    addText("ABC", 10.0, 50.0, 5.0);
    addShape(20.0, 55.0, 5.0, 5.0);
    document.sheetFormat.Ausrichtung = 1;  // exported as the designer shows it
    const ExportArea exported = allObjectsArea(document, 120);
    renderToMetafile(document, exported, 600, target);

    // The area's corner (47, 236) at 120 dpi is (9.948, 49.953) mm; the text stands 0.05 mm
    // right of and below it, the shape 10.05 mm right.
    const auto texts = canvas.callsOf<RecordedText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].origin, (Point{1, 1}));
    EXPECT_EQ(texts[0].font.height, 118);  // 5 mm at 600 dpi
    EXPECT_EQ(texts[0].font.escapement, 0);
    EXPECT_EQ(canvas.callsOf<RecordedFigure>().at(0).rect.left,
              mmToWholePixels(20.0, 600) + mmToWholePixels(-pixelsToMm(47, 120), 600) +
                  1);  // the 0.1 mm pen is 2 pixels wide at 600 dpi: inset 1
    // The document's resolution and the window placement of the target are unchanged after the
    // export.
    EXPECT_EQ(document.pixelsPerInch, 120);
    EXPECT_FALSE(target.placement.onPage);
}

TEST_F(Export, MeasurerGivesMillimetresAndMeasuresTurnedBarcodesAlongTheirLength) {
    const std::int32_t text = addText("ABCD", 0.0, 0.0, 10.0);
    document.text(text).layout.Breite = 100.0;
    RecordingCanvas printer(600);
    RendererMeasurer measurer(printer, messages);
    const variables::MeasuredSize textSize = measurer.measureText(document, text, 120);
    // Both sizes come out as whole pixels at the document's 120 dpi converted to millimetres, not
    // at the printer's 600 dpi.
    EXPECT_DOUBLE_EQ(textSize.width, pixelsToMm(96, 120));
    EXPECT_DOUBLE_EQ(textSize.height, pixelsToMm(47, 120));

    document::BarcodeObject barcode;
    barcode.layout.BarTyp = 21;
    barcode.strings.BarcodeDaten = "12345678";
    barcode.layout.DatenLaenge = 8;
    const std::int32_t index = append(ObjectKind::Barcode, barcode);
    const variables::MeasuredSize flat = measurer.measureBarcode(document, index, 40.0, 10.0);
    // Drehrichtung 3 turns the barcode, yet its size is still reported along its length, equal to
    // the flat one.
    document.barcode(index).layout.Drehrichtung = 3;
    const variables::MeasuredSize turned = measurer.measureBarcode(document, index, 40.0, 10.0);
    EXPECT_EQ(document.pixelsPerInch, 120);
    EXPECT_GT(flat.width, 0.0);
    EXPECT_LE(flat.width, 40.0);
    // The height fills the 10 mm asked for, to within 0.05 mm of pixel rounding.
    EXPECT_NEAR(flat.height, 10.0, 0.05);
    EXPECT_DOUBLE_EQ(turned.width, flat.width);
    EXPECT_DOUBLE_EQ(turned.height, flat.height);
}

}  // namespace
}  // namespace labrix::render
