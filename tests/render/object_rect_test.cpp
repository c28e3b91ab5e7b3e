#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "document/label_document.h"
#include "render/object_rect.h"

using namespace labrix;
using render::objectRect;
using render::Rect;

namespace {

using document::ObjectKind;

// One object of every kind, each at anchor (10 mm, 50 mm) with an unturned size of 30 mm x 5 mm
// held in that kind's own size fields; the decoy fields hold other sizes.
class ObjectRectOfEveryKind : public ::testing::Test {
protected:
    void SetUp() override {
        document::TextObject text{};
        text.layout.XPos = 10.0;
        text.layout.YPos = 50.0;
        text.layout.TextBreite = 30.0;
        text.layout.TextHoehe = 5.0;
        text.layout.Breite = 100.0;  // per cent, not a length
        doc.texts.push_back(text);

        document::BarcodeObject barcode{};
        barcode.layout.XPos = 10.0;
        barcode.layout.YPos = 50.0;
        barcode.layout.BarBreite = 30.0;
        barcode.layout.BarHoehe = 5.0;
        doc.barcodes.push_back(barcode);

        document::GraphicObject graphic{};
        graphic.layout.XPos = 10.0;
        graphic.layout.YPos = 50.0;
        graphic.layout.Breite = 30.0;
        graphic.layout.Hoehe = 5.0;
        graphic.layout.PixelBreite = 400.0;
        graphic.layout.PixelHoehe = 80.0;
        doc.graphics.push_back(graphic);

        document::OBJEKTZEICHEN shape{};
        shape.XPos = 10.0;
        shape.YPos = 50.0;
        shape.Breite = 30.0;
        shape.Hoehe = 5.0;
        doc.shapes.push_back(shape);
        doc.frames.push_back(shape);
    }

    void turnAll(std::int32_t turn) {
        doc.texts[0].layout.Drehrichtung = turn;
        doc.barcodes[0].layout.Drehrichtung = turn;
        doc.graphics[0].layout.Drehrichtung = turn;
        doc.shapes[0].Drehrichtung = turn;
        doc.frames[0].Drehrichtung = turn;
    }

    document::LabelDocument doc;
};

document::ObjectRef ref(ObjectKind kind, std::int32_t index) {
    document::ObjectRef r;
    r.kind = kind;
    r.index = index;
    return r;
}

}  // namespace

TEST_F(ObjectRectOfEveryKind, TurnsAboutTheAnchor) {
    // At 120 dpi: L 47, T 236, W 142, H 24.
    struct Case {
        std::int32_t turn;
        Rect rect;
    };
    const Case cases[] = {
        {0, {47, 236, 189, 260}},
        {1, {47, 94, 71, 236}},   // runs upward from the anchor
        {2, {-95, 212, 47, 236}},
        {3, {23, 236, 47, 378}},
        {7, {47, 236, 189, 260}},  // only a damaged file has such a turn: drawn unturned
    };
    for (const Case& c : cases) {
        turnAll(c.turn);
        for (const ObjectKind kind : document::kObjectKinds) {
            EXPECT_EQ(objectRect(doc, ref(kind, 1), 120), c.rect)
                << document::kindLetter(kind) << " turn " << c.turn;
        }
    }
}

TEST_F(ObjectRectOfEveryKind, UsesTheResolutionGiven) {
    EXPECT_EQ(objectRect(doc, ref(ObjectKind::Frame, 1), 600), (Rect{236, 1181, 945, 1299}));
}

TEST_F(ObjectRectOfEveryKind, RefusesReferencesToNoObject) {
    EXPECT_THROW(objectRect(doc, ref(ObjectKind::Text, 0), 120), std::out_of_range);
    EXPECT_THROW(objectRect(doc, ref(ObjectKind::Barcode, 2), 120), std::out_of_range);
}

TEST(ObjectRect, ConvertsAnchorAndSizeSeparately) {
    // 0.3 mm is 1.417 pixels: 1 + 1, where the 0.6 mm sum would give 3.
    const render::ObjectBox box{0.3, 0.3, 0.3, 0.3, 0};
    EXPECT_EQ(objectRect(box, 120), (Rect{1, 1, 2, 2}));
}

TEST(ObjectRect, HugeSizesFromDamagedFilesStayInRange) {
    const render::ObjectBox box{1e300, -1e300, 1e300, 1e300, 2};
    const Rect rect = objectRect(box, 120);
    EXPECT_EQ(rect.left, 0);  // max - max
    EXPECT_EQ(rect.top, std::numeric_limits<std::int32_t>::min());
}
