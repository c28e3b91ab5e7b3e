/*
 * Checks slotName: links of kind B and T give the object's name with its number, while an empty
 * link and kind G give an empty name.
 */
#include "document/object_names.h"

#include <gtest/gtest.h>

namespace labrix::document {
namespace {

// Sets only Art and Nummer; the other link fields keep their defaults.
VERKNUEPFUNG slot(char art, std::int32_t nummer) {
    VERKNUEPFUNG link;
    link.Art = art;
    link.Nummer = nummer;
    return link;
}

TEST(SlotNamesTest, ASlotShowsTheNameOfItsObject) {
    EXPECT_EQ(slotName(slot('B', 2)), "Barcode 2");
    EXPECT_EQ(slotName(slot('T', 12)), "Textzeile 12");
    EXPECT_EQ(slotName(slot(0, 0)), "");
    EXPECT_EQ(slotName(slot('G', 1)), "");
}

}  // namespace
}  // namespace labrix::document
