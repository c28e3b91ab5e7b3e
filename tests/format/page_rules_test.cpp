/*
 * Tests the page rules that keep a sheet format's page size and margins consistent with its label
 * block. onLabelValueChanged reacts to an edited input: it grows a free-format page around the
 * labels, or rebalances the margins of a fixed paper, and returns a message when the labels do not
 * fit. applyPageSize takes a paper from the list and turns it for the orientation, and
 * setPageFollowsLabels makes the page follow the labels. The helpers build a 2 x 2 label block of
 * 85 x 40 mm, either on one 100 x 60 mm paper or with a list of A4, A5 and a user-defined size.
 */
#include <gtest/gtest.h>

#include "format/page_rules.h"
#include "format/sheet_layout.h"

namespace labrix::format {
namespace {

// Doubles of the packed record are compared as copies (+field): gtest binds its arguments to
// references, which a misaligned double must not have.

const std::string kTooWide = "Etikettenbreite + Seitenrand gr\xF6\xDF" "er als Seite";
const std::string kTooHigh = "EtikettenHoehe + Seitenrand gr\xF6\xDF" "er als Seite";

// A4 and A5 portrait, then the driver's user-defined size.
PageSizeList threePapers() {
    // Paper sizes are in tenths of a millimetre: the ApplyPageSize cases expect 2100 x 2970 to
    // become a 210 x 297 mm page.
    return PageSizeList({{"A4", 9, 2100, 2970}, {"A5", 11, 1480, 2100}, {"Benutzerdefiniert", 256, 0, 0}});
}

// One paper of 100 x 60 mm.
PageSizeList paper100x60() { return PageSizeList({{"100 x 60", 300, 1000, 600}}); }

// Two columns of 40 mm with a 5 mm gap (block 85 mm across) and two rows of 18 mm with a
// 4 mm gap (block 40 mm down).
SheetFormat twoByTwoLabels() {
    SheetFormat f;
    f.EtikettBreite = 40.0;
    f.AnzahlEtikettenNeben = 2;
    f.EtikettAbstandLinks = 5.0;
    f.EtikettHoehe = 18.0;
    f.AnzahlEtikettenUeber = 2;
    f.EtikettAbstandOben = 4.0;
    return f;
}

// Index 1 is the only paper of paper100x60, because index 0 of a list is the free format. The page
// is set to that paper's 100 x 60 mm, so pageIsFixed holds for it.
SheetFormat onPaper100x60(double top, double bottom, double left, double right) {
    SheetFormat f = twoByTwoLabels();
    f.Seitengroesse = 1;
    f.SeitenBreite = 100.0;
    f.SeitenHoehe = 60.0;
    f.AbstandSeiteOben = top;
    f.AbstandSeiteUnten = bottom;
    f.AbstandSeiteLinks = left;
    f.AbstandSeiteRechts = right;
    return f;
}

struct Margins {
    double top, bottom, left, right;
};

void expectMargins(const SheetFormat& f, const Margins& m) {
    EXPECT_DOUBLE_EQ(+f.AbstandSeiteOben, m.top);
    EXPECT_DOUBLE_EQ(+f.AbstandSeiteUnten, m.bottom);
    EXPECT_DOUBLE_EQ(+f.AbstandSeiteLinks, m.left);
    EXPECT_DOUBLE_EQ(+f.AbstandSeiteRechts, m.right);
}

// The free page takes the label block plus the margins: 85 + 10 + 10 = 105 across, and 40 down
// with the top and bottom margins at their defaults.
TEST(OnLabelValueChanged, FreeFormatPageFollowsTheLabels) {
    SheetFormat f = twoByTwoLabels();
    f.AbstandSeiteLinks = 10.0;
    f.AbstandSeiteRechts = 10.0;
    const auto message = onLabelValueChanged(f, FormatInput::AbstandSeiteRechts, threePapers());
    EXPECT_EQ(message, "");
    EXPECT_DOUBLE_EQ(+f.SeitenBreite, 105.0);
    EXPECT_DOUBLE_EQ(+f.SeitenHoehe, 40.0);
}

// Start is 5/7/10/3 on a 100 x 60 page with a block of 85 x 40. A focused top margin or page
// height keeps the top margin and gives the bottom margin the rest: 60 - 40 - 5 = 15. A focused
// bottom margin gives the top margin 60 - 40 - 7 = 13. Left or width gives right = 100 - 85 - 10 =
// 5, and right gives left = 100 - 85 - 3 = 12. Count and gap edits rebalance both axes from top
// and left. Label width, rounding and None leave the margins untouched.
TEST(OnLabelValueChanged, FixedPaperMarginsAbsorbTheChangeOfTheFocusedInput) {
    // Margins that do not yet fit the page, so every balancing step shows.
    const struct {
        FormatInput focus;
        Margins after;
    } cases[] = {
        {FormatInput::AbstandSeiteOben, {5, 15, 10, 3}},
        {FormatInput::SeitenHoehe, {5, 15, 10, 3}},
        {FormatInput::AbstandSeiteUnten, {13, 7, 10, 3}},
        {FormatInput::AbstandSeiteLinks, {5, 7, 10, 5}},
        {FormatInput::SeitenBreite, {5, 7, 10, 5}},
        {FormatInput::AbstandSeiteRechts, {5, 7, 12, 3}},
        {FormatInput::AnzahlEtikettenNeben, {5, 15, 10, 5}},
        {FormatInput::AnzahlEtikettenUeber, {5, 15, 10, 5}},
        {FormatInput::EtikettAbstandLinks, {5, 15, 10, 5}},
        {FormatInput::EtikettAbstandOben, {5, 15, 10, 5}},
        {FormatInput::EtikettAbstandRechts, {5, 15, 10, 5}},
        {FormatInput::EtikettBreite, {5, 7, 10, 3}},
        {FormatInput::EtikettRundung, {5, 7, 10, 3}},
        {FormatInput::None, {5, 7, 10, 3}},
    };
    // Each case starts from a fresh format, and the page size itself stays 100 x 60 because the
    // paper is fixed.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.focus));
        SheetFormat f = onPaper100x60(5, 7, 10, 3);
        onLabelValueChanged(f, c.focus, paper100x60());
        expectMargins(f, c.after);
        EXPECT_EQ(+f.SeitenBreite, 100.0);
        EXPECT_EQ(+f.SeitenHoehe, 60.0);
    }
}

// The right margin is derived as 100 - 85 - left. A left margin of 10 gives 5. A left margin of 20
// would give -5, so the right margin stops at 0 and the left margin falls back to 15. The vertical
// margins 0 + 40 + 20 already fit and stay.
TEST(OnLabelValueChanged, FocusedLeftMarginOnA100mmPaper) {
    const struct {
        double left;
        Margins after;
    } cases[] = {
        {10.0, {0, 20, 10, 5}},
        {20.0, {0, 20, 15, 0}},  // right would be -5: left gives way
    };
    for (const auto& c : cases) {
        SheetFormat f = onPaper100x60(0, 20, c.left, 0);
        EXPECT_EQ(onLabelValueChanged(f, FormatInput::AbstandSeiteLinks, paper100x60()), "");
        expectMargins(f, c.after);
    }
}

// Three columns make a block of 3 x 40 + 2 x 5 = 130 mm, so both horizontal margins go to 0 and
// the width message comes back while the vertical ones stay. Three rows need 3 x 18 + 2 x 4 = 62
// mm, so top and bottom go to 0 instead.
TEST(OnLabelValueChanged, LabelsLargerThanThePageLeaveNoNegativeMarginAndAreReported) {
    SheetFormat f = onPaper100x60(0, 20, 10, 5);
    f.AnzahlEtikettenNeben = 3;  // block 130 mm across on 100 mm
    EXPECT_EQ(onLabelValueChanged(f, FormatInput::AnzahlEtikettenNeben, paper100x60()), kTooWide);
    expectMargins(f, {0, 20, 0, 0});

    SheetFormat g = onPaper100x60(0, 20, 10, 5);
    g.AnzahlEtikettenUeber = 3;  // block 62 mm down on 60 mm
    EXPECT_EQ(onLabelValueChanged(g, FormatInput::AnzahlEtikettenUeber, paper100x60()), kTooHigh);
    expectMargins(g, {0, 0, 10, 5});
}

// On the free format, a focused page width is kept as typed rather than grown to the needed 85 mm,
// and it is reported as too narrow.
TEST(OnLabelValueChanged, TypedPageSizeStaysAndIsCheckedAgainstTheLabels) {
    SheetFormat f = twoByTwoLabels();
    f.SeitenBreite = 80.0;  // typed, 5 mm short of the label block
    f.SeitenHoehe = 40.0;
    EXPECT_EQ(onLabelValueChanged(f, FormatInput::SeitenBreite, threePapers()), kTooWide);
    EXPECT_EQ(+f.SeitenBreite, 80.0);
}

TEST(OnLabelValueChanged, BalancedMarginsFitDespiteRounding) {
    // 2 x 12.7 + 3.2 + 2.1 + (100 - 28.6 - 2.1) exceeds 100 by one rounding step.
    SheetFormat f;
    f.Seitengroesse = 1;
    f.SeitenBreite = 100.0;
    f.SeitenHoehe = 60.0;
    f.EtikettBreite = 12.7;
    f.AnzahlEtikettenNeben = 2;
    f.EtikettAbstandLinks = 3.2;
    f.AbstandSeiteLinks = 2.1;
    // The block is 2 x 12.7 + 3.2 = 28.6. The derived right margin, 100 - 28.6 - 2.1, must not
    // push the recomputed sum past the page width by a rounding step, or the width message would
    // appear.
    EXPECT_EQ(onLabelValueChanged(f, FormatInput::AbstandSeiteLinks, paper100x60()), "");
}

// A block that needs no width makes onLabelValueChanged return no value at all, and the free page
// keeps its typed 50 mm.
TEST(OnLabelValueChanged, LabelsThatNeedNoSpaceChangeNothing) {
    SheetFormat f = twoByTwoLabels();
    f.EtikettBreite = 0.0;
    f.AnzahlEtikettenNeben = 1;
    f.SeitenBreite = 50.0;
    EXPECT_EQ(onLabelValueChanged(f, FormatInput::EtikettBreite, threePapers()), std::nullopt);
    EXPECT_EQ(+f.SeitenBreite, 50.0);
}

// Orientations 1 and 3 swap the paper's width and height, while 0 and 2 keep them. Index 0 (free
// format) and index 3 (the user-defined paper) keep the typed 90 x 50 page and leave it unfixed.
// Top and left margins stay in every case, and bottom and right take the rest; for A5 at
// orientation 0 that is 210 - 40 - 3 = 167 and 148 - 85 - 2 = 61.
TEST(ApplyPageSize, RealPaperSetsThePageTurnedForQuarterTurns) {
    const struct {
        int orientation;
        int index;
        double width, height;
        bool fixed;
    } cases[] = {
        {0, 2, 148.0, 210.0, true},
        {1, 2, 210.0, 148.0, true},
        {2, 1, 210.0, 297.0, true},
        {3, 1, 297.0, 210.0, true},
        {0, 3, 90.0, 50.0, false},  // user-defined size: the page stays as typed
        {0, 0, 90.0, 50.0, false},  // "Freies Format"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SheetFormat f = twoByTwoLabels();
        f.Ausrichtung = c.orientation;
        f.SeitenBreite = 90.0;
        f.SeitenHoehe = 50.0;
        f.AbstandSeiteLinks = 2.0;
        f.AbstandSeiteOben = 3.0;
        applyPageSize(f, threePapers(), c.index);
        EXPECT_EQ(f.Seitengroesse, c.index);
        EXPECT_DOUBLE_EQ(+f.SeitenBreite, c.width);
        EXPECT_DOUBLE_EQ(+f.SeitenHoehe, c.height);
        EXPECT_EQ(pageIsFixed(f, threePapers()), c.fixed);
        expectMargins(f, {3.0, c.height - 40.0 - 3.0, 2.0, c.width - 85.0 - 2.0});
    }
}

// Each negative margin is set to 0, and its opposite margin gives up the difference: the top
// margin drops to 60 - 40 = 20, and the left margin to 100 - 85 = 15.
TEST(ApplyPageSize, NegativeMarginsAreRepairedInTurn) {
    SheetFormat f = twoByTwoLabels();
    f.AbstandSeiteOben = 30.0;   // bottom would be 60 - 40 - 30 = -10
    f.AbstandSeiteLinks = 20.0;  // right would be 100 - 85 - 20 = -5
    applyPageSize(f, paper100x60(), 1);
    expectMargins(f, {20, 0, 15, 0});
}

// With margins 1/2/3/4 the needed page is 85 + 3 + 4 = 92 by 40 + 1 + 2 = 43. Switching on sets
// EtikettEinstellung and unfixes the page, although Seitengroesse still names the paper. Switching
// off fixes the page again without restoring the paper's size.
TEST(PageFollowsLabels, TakesTheRequiredSizeAndUnfixesThePage) {
    SheetFormat f = onPaper100x60(1, 2, 3, 4);
    ASSERT_TRUE(pageIsFixed(f, paper100x60()));
    setPageFollowsLabels(f, true);
    EXPECT_EQ(f.EtikettEinstellung, 1);
    EXPECT_DOUBLE_EQ(+f.SeitenBreite, 92.0);
    EXPECT_DOUBLE_EQ(+f.SeitenHoehe, 43.0);
    EXPECT_FALSE(pageIsFixed(f, paper100x60()));
    setPageFollowsLabels(f, false);
    EXPECT_EQ(f.EtikettEinstellung, 0);
    EXPECT_TRUE(pageIsFixed(f, paper100x60()));
}

}  // namespace
}  // namespace labrix::format
