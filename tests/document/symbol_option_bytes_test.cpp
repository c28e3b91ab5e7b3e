/*
 * Checks how barcode symbol options are kept in the first three bytes of the layout's Reserve100:
 * all-zero bytes read as the default options, bytes 0 and 1 hold the first two values, bit 0 of
 * byte 2 holds the flag, and the other bits of byte 2 and the other bytes keep what they held.
 */
#include "document/symbol_option_bytes.h"

#include <gtest/gtest.h>

namespace labrix::document {
namespace {

TEST(SymbolOptionBytes, ZeroBytesReadAsTheDefaults) {
    EXPECT_EQ(symbolOptionsOf(BARZEILE{}), barcode::SymbolOptions{});
}

TEST(SymbolOptionBytes, StoredOptionsReadBackAndKeepTheOtherBytes) {
    struct Case {
        barcode::SymbolOptions options;
        std::uint8_t bytes[3];
    };
    // The size is stored in one byte and capped at 255, so 300 is stored and read back as 255; bit
    // 0 of the third byte carries the flag, giving 0x81 when it is set and leaving 0x80 otherwise.
    const Case cases[] = {
        {{4, 0, false}, {4, 0, 0x80}},     {{0, 40, false}, {0, 40, 0x80}},
        {{0, 0, true}, {0, 0, 0x81}},      {{3, 29, true}, {3, 29, 0x81}},
        {{0, 300, false}, {0, 255, 0x80}},  // beyond a byte: a size the kit refuses
    };
    for (const Case& c : cases) {
        BARZEILE layout;
        layout.Reserve100[2] = 0x80;  // a bit of no meaning yet, kept as read
        layout.Reserve100[15] = 7;
        storeSymbolOptions(layout, c.options);
        EXPECT_EQ(layout.Reserve100[0], c.bytes[0]);
        EXPECT_EQ(layout.Reserve100[1], c.bytes[1]);
        EXPECT_EQ(layout.Reserve100[2], c.bytes[2]);
        EXPECT_EQ(layout.Reserve100[15], 7);
        // The read-back options equal the input except for the size, which is taken from the
        // stored byte and differs only in the 300 case.
        barcode::SymbolOptions expected = c.options;
        expected.size = c.bytes[1];
        EXPECT_EQ(symbolOptionsOf(layout), expected);
    }
}

}  // namespace
}  // namespace labrix::document
