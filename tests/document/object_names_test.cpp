#include "document/object_names.h"

#include <gtest/gtest.h>

namespace labrix::document {
namespace {

VERKNUEPFUNG slot(char art, std::int32_t nummer) {
    VERKNUEPFUNG link;
    link.Art = art;
    link.Nummer = nummer;
    link.Von = 4;
    link.Anzahl = 2;
    return link;
}

TEST(SlotNamesTest, ASlotShowsTheNameOfItsObject) {
    EXPECT_EQ(slotName(slot('B', 2)), "Barcode 2");
    EXPECT_EQ(slotName(slot('T', 12)), "Textzeile 12");
    EXPECT_EQ(slotName(slot(0, 0)), "");
    EXPECT_EQ(slotName(slot('G', 1)), "");
}

TEST(SlotNamesTest, AChosenNameSetsTheSlotsObject) {
    const struct {
        const char* name;
        char art;
        std::int32_t nummer;
    } cases[] = {
        {"Barcode 2", 'B', 2},
        {"Textzeile 12", 'T', 12},
        {"Barcode 123", 'B', 123},
        {"Textzeile 7", 'T', 7},
        // Anything else keeps what the slot named.
        {"", 'T', 5},
        {"Rahmen-1", 'T', 5},
        {"B", 'T', 5},
        {"Barcode x", 'T', 5},
        {"Barcode 0", 'T', 5},
        {"Textzeile 1a", 'T', 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VERKNUEPFUNG link = slot('T', 5);
        takeSlotName(link, c.name);
        EXPECT_EQ(link.Art, c.art);
        EXPECT_EQ(link.Nummer, c.nummer);
        EXPECT_EQ(link.Von, 4);
        EXPECT_EQ(link.Anzahl, 2);
    }
}

}  // namespace
}  // namespace labrix::document
