#include "format/sheet_preview.h"

#include <gtest/gtest.h>

namespace labrix::format {
namespace {

// Two columns of 40 x 20 mm, 5 mm apart, 10 mm from the left and 5 mm from the top of a
// 100 x 50 mm page.
SheetFormat twoLabels() {
    SheetFormat f;
    f.EtikettBreite = 40.0;
    f.EtikettHoehe = 20.0;
    f.EtikettRundung = 4.0;
    f.AnzahlEtikettenNeben = 2;
    f.EtikettAbstandLinks = 5.0;
    f.AbstandSeiteLinks = 10.0;
    f.AbstandSeiteOben = 5.0;
    f.SeitenBreite = 100.0;
    f.SeitenHoehe = 50.0;
    return f;
}

TEST(SheetPreview, ScalesPageAndLabelsIntoTheBox) {
    // The page and the space the labels need (95 x 25 mm) both fit: the page's width decides.
    const SheetPreview preview = sheetPreview(twoLabels(), 200.0, 400.0);
    ASSERT_TRUE(preview.drawn);
    EXPECT_DOUBLE_EQ(preview.page.width, 200.0);
    EXPECT_DOUBLE_EQ(preview.page.height, 100.0);
    EXPECT_DOUBLE_EQ(preview.cornerEllipse, 8.0);
    ASSERT_EQ(preview.labels.size(), 2u);
    EXPECT_DOUBLE_EQ(preview.labels[1].left, (10.0 + 45.0) * 2.0);
    EXPECT_DOUBLE_EQ(preview.labels[1].top, 10.0);
    EXPECT_DOUBLE_EQ(preview.labels[1].width, 80.0);
}

TEST(SheetPreview, LabelsStandUnturnedWhateverTheOrientation) {
    SheetFormat turned = twoLabels();
    turned.Ausrichtung = 2;
    EXPECT_DOUBLE_EQ(sheetPreview(turned, 200.0, 400.0).labels[0].left, 20.0);
}

TEST(SheetPreview, ALargerNeedThanThePageDecidesTheScale) {
    SheetFormat f = twoLabels();
    f.SeitenBreite = 50.0;  // the labels need 100 mm across with the right margin
    f.AbstandSeiteRechts = 5.0;
    const SheetPreview preview = sheetPreview(f, 200.0, 400.0);
    EXPECT_DOUBLE_EQ(preview.page.width, 100.0);
}

TEST(SheetPreview, NothingIsDrawnWithoutSizes) {
    SheetFormat noLabels = twoLabels();
    noLabels.AnzahlEtikettenNeben = 0;
    noLabels.AbstandSeiteLinks = 0.0;
    SheetFormat noPage = twoLabels();
    noPage.SeitenHoehe = 0.0;
    for (const SheetFormat& f : {noLabels, noPage}) EXPECT_FALSE(sheetPreview(f, 200, 100).drawn);
    EXPECT_FALSE(sheetPreview(twoLabels(), 0, 100).drawn);
}

TEST(SheetPreview, ASheetOfVeryManyLabelsIsDrawnAsItsBlock) {
    SheetFormat f = twoLabels();
    f.AnzahlEtikettenNeben = 999;
    f.AnzahlEtikettenUeber = 999;
    const SheetPreview preview = sheetPreview(f, 200.0, 100.0);
    ASSERT_EQ(preview.labels.size(), 1u);
    EXPECT_GT(preview.labels[0].width, preview.labels[0].height);
}

}  // namespace
}  // namespace labrix::format
