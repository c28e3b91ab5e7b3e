/*
 * Tests the label geometry of a sheet format in millimetres. labelOrigin places a label's corner
 * counted from the page corner that the orientation picks. labelBlockSize adds labels and the gaps
 * between them, requiredPageSize adds all four margins, and labelCount multiplies columns by rows.
 */
#include <gtest/gtest.h>

#include "format/sheet_layout.h"

namespace labrix::format {
namespace {

// Page 100 x 50, labels 30 x 20 in two columns and two rows, gaps 4 across and 3 down,
// margins left 5 and top 6 (the right and bottom margins must not matter).
SheetFormat twoByTwo(int orientation) {
    SheetFormat f;
    f.SeitenBreite = 100.0;
    f.SeitenHoehe = 50.0;
    f.EtikettBreite = 30.0;
    f.EtikettHoehe = 20.0;
    f.AnzahlEtikettenNeben = 2;
    f.AnzahlEtikettenUeber = 2;
    f.EtikettAbstandLinks = 4.0;
    f.EtikettAbstandOben = 3.0;
    f.AbstandSeiteLinks = 5.0;
    f.AbstandSeiteOben = 6.0;
    f.AbstandSeiteRechts = 17.0;
    f.AbstandSeiteUnten = 11.0;
    f.Ausrichtung = orientation;
    return f;
}

// Orientation 0 counts from the top left, so column 1 row 1 sits at 5 + 30 + 4 = 39 and 6 + 20 + 3
// = 29. Orientation 1 counts rows from the bottom: y = 50 - 6 - 20 = 24, then 24 - 23 = 1.
// Orientation 2 also counts columns from the right: x = 100 - 5 - 30 = 65, then 31. Orientation 3
// mirrors columns only.
TEST(LabelOrigin, EachOrientationCountsFromItsCorner) {
    const struct {
        int orientation, column, row;
        double x, y;
    } cases[] = {
        {0, 0, 0, 5, 6},  {0, 1, 1, 39, 29},
        {1, 0, 0, 5, 24}, {1, 1, 1, 39, 1},
        {2, 0, 0, 65, 24}, {2, 1, 1, 31, 1},
        {3, 0, 0, 65, 6}, {3, 1, 1, 31, 29},
        {7, 1, 1, 39, 29},  // an orientation outside 0..3 places as 0
    };
    for (const auto& c : cases) {
        const MmPoint p = labelOrigin(twoByTwo(c.orientation), c.column, c.row);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.orientation << " " << c.column << "," << c.row;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.orientation << " " << c.column << "," << c.row;
    }
}

// Turned half-way, the label keeps its margins from the opposite corner: x = 100 - 5 - 30 = 65 and
// y = 50 - 5 - 20 = 25.
TEST(LabelOrigin, TurnedHalfWaySingleLabelSitsAtTheFarCorner) {
    SheetFormat f;
    f.SeitenBreite = 100.0;
    f.SeitenHoehe = 50.0;
    f.EtikettBreite = 30.0;
    f.EtikettHoehe = 20.0;
    f.AbstandSeiteLinks = 5.0;
    f.AbstandSeiteOben = 5.0;
    f.Ausrichtung = 2;
    const MmPoint p = labelOrigin(f, 0, 0);
    EXPECT_DOUBLE_EQ(p.x, 65.0);
    EXPECT_DOUBLE_EQ(p.y, 25.0);
}

TEST(LabelOrigin, RightGapMovesNoLabel) {
    for (int orientation = 0; orientation < 4; ++orientation) {
        SheetFormat f = twoByTwo(orientation);
        const MmPoint before = labelOrigin(f, 1, 1);
        // The right gap takes no part in placing labels, for any orientation.
        f.EtikettAbstandRechts = 300.0;
        const MmPoint after = labelOrigin(f, 1, 1);
        EXPECT_EQ(before.x, after.x);
        EXPECT_EQ(before.y, after.y);
    }
}

TEST(RequiredPageSize, LabelsGapsAndAllFourMargins) {
    SheetFormat f;
    f.EtikettBreite = 40.0;
    f.AnzahlEtikettenNeben = 2;
    f.EtikettAbstandLinks = 5.0;
    f.AbstandSeiteLinks = 10.0;
    f.AbstandSeiteRechts = 10.0;
    f.EtikettHoehe = 20.0;
    f.AnzahlEtikettenUeber = 3;
    f.EtikettAbstandOben = 2.0;
    f.AbstandSeiteOben = 1.0;
    f.AbstandSeiteUnten = 3.0;
    EXPECT_DOUBLE_EQ(labelBlockSize(f).width, 85.0);
    EXPECT_DOUBLE_EQ(labelBlockSize(f).height, 64.0);
    EXPECT_DOUBLE_EQ(requiredPageSize(f).width, 105.0);
    EXPECT_DOUBLE_EQ(requiredPageSize(f).height, 68.0);
    // Gaps lie only between labels: 2 x 40 + 5 = 85 across and 3 x 20 + 2 x 2 = 64 down. The page
    // adds the margins for 105 and 68.
    EXPECT_EQ(labelCount(f), 6);
}

TEST(LabelCount, HugeCountsOfABrokenFileDoNotOverflow) {
    SheetFormat f;
    f.AnzahlEtikettenNeben = 2'000'000'000;
    f.AnzahlEtikettenUeber = 2'000'000'000;
    // The product 4 x 10^18 lies far beyond 32 bits, so labelCount must multiply in a wider type.
    EXPECT_EQ(labelCount(f), 4'000'000'000'000'000'000);
}

}  // namespace
}  // namespace labrix::format
