/*
 * Checks how the sheet-format record's inputs are bounded and written. dialogLimits takes some
 * bounds from the record and keeps others fixed, and storeDialogLimits writes the bounds in use
 * back without touching fixed lower ones. clampToDialogLimits pulls stored values inside their
 * bounds, setInputValue and inputValue write and read one input, and shownLimits widens a bound so
 * the record's current value stays displayable. withOwnLimits sets distinct record bounds so each
 * case shows where a bound came from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "format/format_inputs.h"

namespace labrix::format {
namespace {

// Doubles of the packed record are compared as copies (+field): gtest binds its arguments to
// references, which a misaligned double must not have.

SheetFormat withOwnLimits() {
    SheetFormat f;
    f.EtikettBreiteMin = 11.0;
    f.EtikettBreiteMax = 12.0;
    f.EtikettRundungMin = 3.0;
    f.EtikettRundungMax = 4.0;
    f.AnzahlEtikettenNebenMin = 5.0;
    f.AnzahlEtikettenNebenMax = 6.0;
    f.SeitenBreiteMin = 7.0;
    f.SeitenBreiteMax = 8.0;
    return f;
}

TEST(DialogLimits, RecordLimitsExceptTheFixedOnes) {
    const SheetFormat f = withOwnLimits();
    // EtikettBreite keeps its record minimum 11 but not its maximum 12, and EtikettRundung keeps
    // only its maximum 4 above a fixed 0. The count inputs ignore the record's 5 and 6 for a fixed
    // 1 to 999, while SeitenBreite takes both record bounds 7 and 8.
    const struct {
        FormatInput input;
        double min, max;
    } cases[] = {
        {FormatInput::EtikettBreite, 11.0, 99999.0},
        {FormatInput::EtikettHoehe, 5.0, 99999.0},
        {FormatInput::EtikettRundung, 0.0, 4.0},
        {FormatInput::AnzahlEtikettenNeben, 1.0, 999.0},
        {FormatInput::AnzahlEtikettenUeber, 1.0, 999.0},
        {FormatInput::SeitenBreite, 7.0, 8.0},
        {FormatInput::AbstandSeiteRechts, 0.0, 300.0},
    };
    for (const auto& c : cases) {
        const InputLimits limits = dialogLimits(f, c.input);
        EXPECT_EQ(limits.min, c.min) << static_cast<int>(c.input);
        EXPECT_EQ(limits.max, c.max) << static_cast<int>(c.input);
    }
}

TEST(StoreDialogLimits, WritesTheUsedLimitsButNeverTheFixedLowerOnes) {
    SheetFormat f = withOwnLimits();
    // EtikettRundungMin stays 3 and AnzahlEtikettenNebenMin stays 5 although the dialog uses the
    // fixed 0 and 1, while the maxima in use, 99999 and 999, replace the record's 12 and 6.
    storeDialogLimits(f);
    EXPECT_EQ(+f.EtikettBreiteMin, 11.0);
    EXPECT_EQ(+f.EtikettBreiteMax, 99999.0);
    EXPECT_EQ(+f.EtikettHoeheMax, 99999.0);
    EXPECT_EQ(+f.EtikettRundungMin, 3.0);
    EXPECT_EQ(+f.EtikettRundungMax, 4.0);
    EXPECT_EQ(+f.AnzahlEtikettenNebenMin, 5.0);
    EXPECT_EQ(+f.AnzahlEtikettenNebenMax, 999.0);
    EXPECT_EQ(+f.AnzahlEtikettenUeberMin, 1.0);
    EXPECT_EQ(+f.AnzahlEtikettenUeberMax, 999.0);
    EXPECT_EQ(+f.SeitenBreiteMax, 8.0);
}

TEST(ClampToDialogLimits, MovesOutlyingValuesOntoTheirLimits) {
    SheetFormat f;
    f.EtikettBreite = 5.0;         // below 10
    f.EtikettHoehe = 100000.0;     // above 99999
    f.EtikettRundung = -1.0;       // below the fixed 0
    f.AnzahlEtikettenNeben = 0;    // below 1
    f.AnzahlEtikettenUeber = 1000; // above 999
    f.SeitenBreite = 500.0;        // above its record limit 104
    // NaN passes no comparison, yet it ends on 0, the lower limit.
    f.AbstandSeiteOben = std::nan("");
    f.AbstandSeiteLinks = 12.5;    // inside: unchanged
    clampToDialogLimits(f);
    EXPECT_EQ(+f.EtikettBreite, 10.0);
    EXPECT_EQ(+f.EtikettHoehe, 99999.0);
    EXPECT_EQ(+f.EtikettRundung, 0.0);
    EXPECT_EQ(f.AnzahlEtikettenNeben, 1);
    EXPECT_EQ(f.AnzahlEtikettenUeber, 999);
    EXPECT_EQ(+f.SeitenBreite, 104.0);
    EXPECT_EQ(+f.AbstandSeiteOben, 0.0);
    EXPECT_EQ(+f.AbstandSeiteLinks, 12.5);
}

TEST(InputValue, CountsAreWholeNumbersAndNoneTouchesNothing) {
    SheetFormat f;
    // Counts round to nearest, so 2.6 becomes 3, and 1e12 saturates at the largest 32-bit int
    // instead of overflowing.
    setInputValue(f, FormatInput::AnzahlEtikettenNeben, 2.6);
    EXPECT_EQ(f.AnzahlEtikettenNeben, 3);
    setInputValue(f, FormatInput::AnzahlEtikettenUeber, 1e12);
    EXPECT_EQ(f.AnzahlEtikettenUeber, 2147483647);
    setInputValue(f, FormatInput::AbstandSeiteUnten, 7.25);
    EXPECT_EQ(inputValue(f, FormatInput::AbstandSeiteUnten), 7.25);
    // The byte comparison of the whole record shows None writes nothing at all.
    const SheetFormat before = f;
    setInputValue(f, FormatInput::None, 99.0);
    EXPECT_EQ(std::memcmp(&before, &f, sizeof(f)), 0);
}

TEST(ShownLimits, WidenToHoldTheValueTheRecordHas) {
    SheetFormat f = withOwnLimits();
    f.SeitenBreite = 210.0;  // an A4 paper beyond the page limit 8
    f.EtikettBreite = 11.5;  // within its limits
    // A value outside a bound moves that bound to it: SeitenBreite 210 lifts the maximum 8 to 210,
    // and -2 lowers the minimum 0 to -2. A NaN value leaves the bounds at 0 to 300.
    f.AbstandSeiteOben = -2.0;
    f.AbstandSeiteUnten = std::nan("");
    const struct {
        FormatInput input;
        double min, max;
    } cases[] = {
        {FormatInput::SeitenBreite, 7.0, 210.0},
        {FormatInput::EtikettBreite, 11.0, 99999.0},
        {FormatInput::AbstandSeiteOben, -2.0, 300.0},
        {FormatInput::AbstandSeiteUnten, 0.0, 300.0},
    };
    for (const auto& c : cases) {
        const InputLimits limits = shownLimits(f, c.input);
        EXPECT_EQ(limits.min, c.min);
        EXPECT_EQ(limits.max, c.max);
    }
}

}  // namespace
}  // namespace labrix::format
