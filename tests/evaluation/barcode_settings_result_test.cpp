// What an accepted barcode settings dialog leaves: whether it is kept, the content its source
// gives it, and its size when it is drawn as printer bars.

#include <gtest/gtest.h>

#include <cstring>

#include "evaluation/barcode_widening.h"
#include "evaluation/evaluation_doubles.h"
#include "evaluation/settings_acceptance.h"
#include "evaluation/source_content.h"
#include "objects/barcode_types.h"
#include "variables/source_kind.h"

namespace {

using namespace labrix::variables;
using labrix::document::BarcodeObject;
using labrix::testing::Slot;

// The date source settles from this moment. With AddTage 2 the expected date is 26.12.2024, two
// days later.
constexpr labrix::base::LocalDateTime kChristmas{2024, 12, 24, 14, 35, 7};

TEST(SettingsAcceptanceTest, AContentOrASourceThatMakesOneIsNeeded) {
    // Static, counter and user sources need non-empty content. Copy, date, link and global sources
    // are kept even when empty. A database source needs a chosen field or typed content, and a
    // chosen field does not rescue an empty static content.
    const struct {
        std::int32_t source;
        const char* content;
        bool fieldChosen;
        bool kept;
    } cases[] = {
        {kSourceStatic, "A", false, true},   {kSourceStatic, "", false, false},
        {kSourceCounter, "", false, false},  {kSourceUser, "", false, false},
        {kSourceUser, "?", false, true},     {kSourceCopy, "", false, true},
        {kSourceDate, "", false, true},      {kSourceLink, "", false, true},
        {kSourceGlobal, "", false, true},    {kSourceDatabase, "", true, true},
        {kSourceDatabase, "", false, false}, {kSourceDatabase, "typed", false, true},
        {kSourceStatic, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.source << " '" << c.content << "'");
        EXPECT_EQ(acceptsContent(c.source, c.content, c.fieldChosen), c.kept);
    }
}

TEST(SettingsAcceptanceTest, AnAddOnTypeNeedsItsAddOn) {
    using namespace labrix::objects;
    // An add-on type is kept only when both the main data and the add-on are present. A plain type
    // rejects empty main data even when add-on text is given.
    EXPECT_TRUE(acceptsBarcode(kEan13AddOn5, {"4006381333931", "12345"}, kSourceStatic, false));
    EXPECT_FALSE(acceptsBarcode(kEan13AddOn5, {"4006381333931", ""}, kSourceStatic, false));
    // With both parts empty, a global source does not make an add-on type acceptable, even though
    // acceptsContent keeps an empty global source.
    EXPECT_FALSE(acceptsBarcode(kUpcEAddOn2, {"", ""}, kSourceGlobal, false));
    EXPECT_TRUE(acceptsBarcode(kEan13, {"4006381333931", ""}, kSourceStatic, false));
    EXPECT_FALSE(acceptsBarcode(kEan13, {"", "12"}, kSourceStatic, false));
}

class SourceContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Text 1 holds ABCDEF and barcode 1 holds 4006381333931; the copy and link slots read from
        // these.
        label.addText("ABCDEF");
        label.addBarcode("4006381333931");
    }

    BarcodeObject settled(std::int32_t source, std::string typed,
                          std::optional<std::string> databaseValue = std::nullopt) {
        // Every counter and date field is set nonzero before settling, so the tests can see which
        // ones each source clears.
        BarcodeObject barcode = labrix::document::firstBarcodeTemplate();
        barcode.layout.Daten = source;
        barcode.strings.BarcodeDaten = std::move(typed);
        barcode.layout.ZaehlLaenge = 3;
        barcode.layout.AbZeichen = 2;
        barcode.layout.Schritt = 1;
        barcode.layout.AendernAlle = 4;
        barcode.layout.Datum = 1;
        barcode.layout.AddTage = 2;
        // As the expected contents show, the copy source reads slots 1 and 2 and the link source
        // reads slot 11.
        barcode.strings.Verknuepfungen[1] = slots[0];
        barcode.strings.Verknuepfungen[2] = slots[1];
        barcode.strings.Verknuepfungen[11] = slots[2];
        // Settling rewrites BarcodeDaten and sets DatenLaenge to its length.
        settleBarcodeSource(barcode, label.document, kChristmas, databaseValue);
        return barcode;
    }

    labrix::testing::TestLabel label;
    labrix::document::VERKNUEPFUNG slots[3] = {Slot('T', 1, 2, 3), Slot('B', 1, 12, 9),
                                               Slot('B', 1)};
};

TEST_F(SourceContentTest, EachSourceGivesItsContent) {
    // In the copy case, BCD31 is BCD, three characters of ABCDEF from the second, followed by 31.
    // The 31 is all that remains of 4006381333931 from its twelfth character when nine are asked
    // for.
    const struct {
        const char* what;
        std::int32_t source;
        const char* typed;
        const char* content;
    } cases[] = {
        {"typed", kSourceStatic, "XYZ", "XYZ"},
        {"a counter as typed", kSourceCounter, "0001", "0001"},
        {"a prompt's default", kSourceUser, "?", "?"},
        {"the pieces of the copy slots", kSourceCopy, "", "BCD31"},
        {"the date of its format", kSourceDate, "", "26.12.2024"},
        {"the linked content", kSourceLink, "", "4006381333931"},
        {"a global variable later", kSourceGlobal, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BarcodeObject barcode = settled(c.source, c.typed);
        EXPECT_EQ(barcode.strings.BarcodeDaten, c.content);
        // DatenLaenge follows the settled content: 5 for BCD31, 0 for the global case.
        EXPECT_EQ(barcode.layout.DatenLaenge, static_cast<std::int32_t>(std::strlen(c.content)));
    }
}

TEST_F(SourceContentTest, WhatNoContentComesOfIsAnError) {
    // None of the slots leads to usable content now, so copy and link both give the marker Fehler
    // rather than empty content.
    slots[0] = Slot(0, 0);
    slots[1] = Slot('G', 1, 1, 5);
    slots[2] = Slot('B', 7);  // no such barcode
    EXPECT_EQ(settled(kSourceCopy, "").strings.BarcodeDaten, "Fehler");
    EXPECT_EQ(settled(kSourceLink, "").strings.BarcodeDaten, "Fehler");
}

TEST_F(SourceContentTest, ADatabaseFieldGivesTheValueOfTheRecordPrintingStartsAt) {
    // A database value found for the start record replaces the typed content. Without one, the
    // typed content stays.
    EXPECT_EQ(settled(kSourceDatabase, "typed", "4012345678902").strings.BarcodeDaten,
              "4012345678902");
    EXPECT_EQ(settled(kSourceDatabase, "typed").strings.BarcodeDaten, "typed");
}

TEST_F(SourceContentTest, OnlyTheirSourcesKeepTheCounterAndDateFields) {
    // A static source clears all six counter and date fields. The counter source keeps Schritt and
    // AendernAlle but clears Datum, and the date source keeps Datum and AddTage.
    const BarcodeObject fixed = settled(kSourceStatic, "X");
    EXPECT_EQ(fixed.layout.ZaehlLaenge, 0);
    EXPECT_EQ(fixed.layout.AbZeichen, 0);
    EXPECT_EQ(fixed.layout.Schritt, 0);
    EXPECT_EQ(fixed.layout.AendernAlle, 0);
    EXPECT_EQ(fixed.layout.Datum, 0);
    EXPECT_EQ(fixed.layout.AddTage, 0);

    const BarcodeObject counter = settled(kSourceCounter, "1");
    EXPECT_EQ(counter.layout.Schritt, 1);
    EXPECT_EQ(counter.layout.AendernAlle, 4);
    EXPECT_EQ(counter.layout.Datum, 0);

    const BarcodeObject date = settled(kSourceDate, "");
    EXPECT_EQ(date.layout.Datum, 1);
    EXPECT_EQ(date.layout.AddTage, 2);
}

class BarcodeWideningTest : public ::testing::Test {
protected:
    // A barcode set to 40 mm, measured 1 mm narrower than its box by the fake measurer.
    BarcodeObject widened(std::string data, BarcodeBefore before, std::int32_t darstellung = 0) {
        BarcodeObject barcode = label.addBarcode(data, kSourceStatic, 6);
        barcode.layout.DatenLaenge = static_cast<std::int32_t>(data.size());
        barcode.layout.Darstellung = darstellung;
        barcode.layout.BarBreite = 40.0;
        barcode.layout.BarHoehe = 10.0;
        widenPrinterBarcode(barcode, before, label.document, measurer);
        return barcode;
    }

    labrix::testing::TestLabel label;
    labrix::testing::FakeMeasurer measurer;
};

TEST_F(BarcodeWideningTest, LongerDataWidensTheBarcodeUntilItIsAsWideAsBefore) {
    // Before, the barcode was 40.2 mm wide with 8 characters; it now has 10.
    const BarcodeObject barcode = widened("ABCDEFGHIJ", {40.2, 8});
    // 40 mm over 8 characters: widened by 5 mm while narrower than 40 mm.
    ASSERT_EQ(measurer.boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(measurer.boxes[0].width, 40.0);
    EXPECT_DOUBLE_EQ(measurer.boxes[1].width, 45.0);
    EXPECT_DOUBLE_EQ(barcode.layout.BarBreite, 44.0);
    EXPECT_DOUBLE_EQ(barcode.layout.BarHoehe, 10.0);
}

TEST_F(BarcodeWideningTest, DataOfTheSameLengthKeepsFiveSixthsOfTheWidth) {
    const BarcodeObject kept = widened("ABCD", {40.0, 4});
    // 39 is above 5/6 × 40 ≈ 33.3, so a barcode with as many characters as before keeps its
    // measured width.
    EXPECT_EQ(measurer.boxes.size(), 1u) << "39 mm is more than 5/6 of 40 mm";
    EXPECT_DOUBLE_EQ(kept.layout.BarBreite, 39.0);

    measurer.boxes.clear();
    const BarcodeObject grown = widened("ABCD", {60.0, 4});
    // 39 is below 5/6 × 60 = 50. One 15 mm step to 55 measures 54, which is above 50.
    EXPECT_EQ(measurer.boxes.size(), 2u) << "widened once by 15 mm, to above 5/6 of 60 mm";
    EXPECT_DOUBLE_EQ(grown.layout.BarBreite, 54.0);
}

TEST_F(BarcodeWideningTest, OnlyAPrinterBarcodeThatHadDataIsMeasured) {
    const struct {
        const char* what;
        BarcodeBefore before;
        std::int32_t darstellung;
    } cases[] = {
        {"drawn as a picture", {40.0, 4}, 1},
        {"new, without data before", {20.0, 0}, 0},
    };
    // A picture barcode (Darstellung 1) and one without characters before both stay at 40 mm and
    // are never measured.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        measurer.boxes.clear();
        const BarcodeObject barcode = widened("ABCDEFGH", c.before, c.darstellung);
        EXPECT_TRUE(measurer.boxes.empty());
        EXPECT_DOUBLE_EQ(barcode.layout.BarBreite, 40.0);
    }
}

TEST_F(BarcodeWideningTest, ASymbolThatCannotGrowEndsTheWidening) {
    // A measurer that never sees the symbol grow: the widening gives up after its bound.
    struct Stuck final : labrix::variables::ObjectMeasurer {
        MeasuredSize measureText(labrix::document::LabelDocument&, std::int32_t,
                                 std::int32_t) override {
            return {};
        }
        MeasuredSize measureBarcode(labrix::document::LabelDocument&, std::int32_t, double,
                                    double height) override {
            ++calls;
            return {5.0, height};
        }
        int calls = 0;
    } stuck;
    BarcodeObject barcode = label.addBarcode("ABCDEFGHIJ", kSourceStatic, 6);
    barcode.layout.DatenLaenge = 10;
    widenPrinterBarcode(barcode, {40.0, 4}, label.document, stuck);
    // The widening stops on its own after between 2 and 201 measurements, leaving BarBreite at the
    // last measured 5 mm.
    EXPECT_GT(stuck.calls, 1);
    EXPECT_LE(stuck.calls, 201);
    EXPECT_DOUBLE_EQ(barcode.layout.BarBreite, 5.0);
}

}  // namespace
