/*
 * Tests the per-index table of barcode types: the caption, the data rule (length, check-digit
 * weight, zero in front, fixed flag) and the add-on length of each listed type. It also checks
 * which indexes take GS1 application identifier groups, and that indexes outside the list get an
 * all-zero rule, no add-on and an empty caption. The rows name the index constants, so a change to
 * either the constants or the table shows up here.
 */
#include "objects/barcode_types.h"

#include <gtest/gtest.h>

namespace labrix::objects {
namespace {

// Expected values for one type. A length of 0 means free length. In the listed rows, every
// free-length type also has weight 0 and no zero in front.
struct TypeRow {
    int index;
    std::string_view caption;
    int length;
    int weight;
    bool zeroInFront;
    int addOn;
};

TEST(BarcodeTypesTest, ListRowsCarryTheirDataRules) {
    // The add-on types repeat the length, weight and zero-in-front of their main type and add the
    // add-on count. Quelle stands alone with length 20 and weight 2, against weight 3 for the EAN
    // and UPC types.
    const TypeRow rows[] = {
        {kEan13, "EAN 13", 13, 3, false, 0},
        {kEan8, "EAN 8", 8, 3, true, 0},
        {kUpcA, "UPC A", 12, 3, true, 0},
        {kUpcE, "UPC E", 8, 3, true, 0},
        {kCodabar, "CODABAR", 0, 0, false, 0},
        {kInterleaved2of5, "Interleave 2/5", 0, 0, false, 0},
        {kEan13AddOn2, "EAN13+2 AddOn", 13, 3, false, 2},
        {kEan8AddOn5, "EAN 8+5 AddOn", 8, 3, true, 5},
        {kUpcEAddOn5, "UPC E+5 AddOn", 8, 3, true, 5},
        {kUccEan128, "UCC / EAN 128", 0, 0, false, 0},
        {kReserved, "Reserviert", 0, 0, false, 0},
        {kCode128C, "CODE 128C", 0, 0, false, 0},
        {kQuelle, "Quelle", 20, 2, false, 0},
        {kQrCode, "QR-Code", 0, 0, false, 0},
        {kDataMatrix, "DataMatrix", 0, 0, false, 0},
        {kGs1DataMatrix, "GS1 DataMatrix", 0, 0, false, 0},
        {kGs1QrCode, "GS1 QR-Code", 0, 0, false, 0},
        {kPdf417, "PDF417", 0, 0, false, 0},
        {kAztec, "Aztec", 0, 0, false, 0},
        {kDataBar, "GS1 DataBar", 0, 0, false, 0},
        {kDataBarLimited, "GS1 DataBar Limited", 0, 0, false, 0},
        {kDataBarExpanded, "GS1 DataBar Expanded", 0, 0, false, 0},
    };
    for (const TypeRow& row : rows) {
        const DataRule rule = barcodeDataRule(row.index);
        EXPECT_EQ(barcodeTypeCaption(row.index), row.caption);
        EXPECT_EQ(rule.length, row.length) << row.caption;
        EXPECT_EQ(rule.weight, row.weight) << row.caption;
        EXPECT_EQ(rule.zeroInFront, row.zeroInFront) << row.caption;
        // `fixed` is not listed in the rows. It must be true exactly when the length is nonzero.
        EXPECT_EQ(rule.fixed, row.length != 0) << row.caption;
        EXPECT_EQ(addOnRule(row.index), row.addOn) << row.caption;
    }
}

TEST(BarcodeTypesTest, UccEan128AndTheGs1TypesTakeAiGroups) {
    // The loop also visits -1 and `kBarcodeTypeCount`, one step past each end of the list, and
    // both must answer false.
    for (int index = -1; index <= kBarcodeTypeCount; ++index) {
        const bool gs1 = index == kUccEan128 || index == kGs1DataMatrix || index == kGs1QrCode ||
                         index == kDataBar || index == kDataBarLimited || index == kDataBarExpanded;
        EXPECT_EQ(takesAiGroups(index), gs1) << index;
    }
}

TEST(BarcodeTypesTest, IndexesOutsideTheListHaveNoRule) {
    // The indexes -1 and `kBarcodeTypeCount` lie one step outside the list, and 1000 lies far
    // beyond it.
    for (const int index : {-1, kBarcodeTypeCount, 1000}) {
        const DataRule rule = barcodeDataRule(index);
        EXPECT_EQ(rule.length, 0);
        EXPECT_EQ(rule.weight, 0);
        EXPECT_EQ(addOnRule(index), 0);
        EXPECT_TRUE(barcodeTypeCaption(index).empty());
    }
}

}  // namespace
}  // namespace labrix::objects
