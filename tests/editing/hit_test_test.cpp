#include "editing/hit_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "small_labels.h"

namespace labrix::editing {
namespace {

using document::ObjectKind;
using document::ObjectRef;
using testing::kTenPerMm;
using testing::SmallLabel;

TEST(ObjectAt, TakesTheFirstInDrawingOrderBordersIncluded) {
    SmallLabel label;
    const auto first = label.ref(label.addShape(10, 10, 20, 10));   // 100,100 - 300,200
    const auto second = label.ref(label.addShape(20, 15, 20, 10));  // 200,150 - 400,250
    struct Case {
        render::Point point;
        std::optional<ObjectRef> hit;
    };
    const Case cases[] = {
        {{250, 175}, first},                               // the overlap
        {{300, 200}, first},                               // the first one's right-bottom corner
        {{100, 100}, first},                               // its left-top corner
        {{301, 200}, second},       {{400, 250}, second},  // the second one's right-bottom corner
        {{401, 250}, std::nullopt}, {{99, 100}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(objectAt(label.document, c.point, kTenPerMm), c.hit);
    }

    // The drawing order decides, not the tables.
    std::swap(label.document.order[0], label.document.order[1]);
    EXPECT_EQ(objectAt(label.document, {250, 175}, kTenPerMm), second);
}

TEST(ObjectsInBand, TakesWhollyEnclosedObjectsKindByKind) {
    SmallLabel label;
    // Drawn in the reverse of the order a band takes the kinds in.
    const auto frame = label.ref(label.addBox(ObjectKind::Frame, 10, 10, 5, 5));
    const auto shape = label.ref(label.addShape(20, 10, 5, 5));
    const auto graphic = label.ref(label.addBox(ObjectKind::Graphic, 30, 10, 5, 5));
    const auto text = label.ref(label.addText("A", 10, 20, 5, 5));
    label.addText("B", 38, 20, 5, 5);  // reaches 430, past the band
    const auto lastText = label.ref(label.addText("C", 20, 20, 5, 5));
    const auto barcode = label.ref(label.addBarcode(30, 20, 10, 5));  // ends on the band's side
    ASSERT_EQ(label.rectOf(label.document.idOf(barcode)).right, 400);

    const std::vector<ObjectRef> expected{barcode, text, lastText, graphic, shape, frame};
    const render::Rect band{100, 100, 400, 250};
    EXPECT_EQ(objectsInBand(label.document, band, kTenPerMm), expected);
    // Drawn from bottom-right to top-left, or from bottom-left to top-right.
    EXPECT_EQ(objectsInBand(label.document, {400, 250, 100, 100}, kTenPerMm), expected);
    EXPECT_EQ(objectsInBand(label.document, {100, 250, 400, 100}, kTenPerMm), expected);

    // One pixel less on the left leaves out what starts at 100.
    const std::vector<ObjectRef> narrower{barcode, lastText, graphic, shape};
    EXPECT_EQ(objectsInBand(label.document, {101, 100, 400, 250}, kTenPerMm), narrower);
}

}  // namespace
}  // namespace labrix::editing
