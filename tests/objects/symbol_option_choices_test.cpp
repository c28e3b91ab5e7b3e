/*
 * Checks the option choices offered for the two-dimensional types against what the barcode kit
 * draws. For QR Code, DataMatrix and Aztec, every size after "Automatisch" is encoded with the
 * data "1" at that size index. The drawn rows and columns must match those named in the caption.
 * PDF417 is checked by its drawn width per data column and by its ten security entries. Types
 * outside `kQrCode`..`kAztec` must offer no sizes.
 */
#include "objects/symbol_option_choices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <variant>

#include "barcode/kit_types.h"
#include "objects/barcode_types.h"

namespace labrix::objects {
namespace {

// Both values stay 0 when nothing is drawn or nothing can be read from the caption.
struct Extent {
    int rows = 0;
    int columns = 0;
};

// The symbol the kit draws for a short data at an offered size.
Extent encodedAt(barcode::KitType type, int size) {
    // The size is passed as the index of the chosen entry, so entry i of the list asks the kit for
    // size i.
    const barcode::KitEncoding encoding =
        barcode::encodeKitType(type, "1", {}, {}, barcode::SymbolOptions{0, size, false});
    const auto* symbol = std::get_if<barcode::MatrixSymbol>(&encoding);
    // A result that is not a matrix gives 0x0, which cannot match any named size.
    return symbol ? Extent{symbol->rows, symbol->columns} : Extent{};
}

// "Version 3 (29x29)", "12x26", "Voll, 2 Lagen (23x23)": the rows and columns it names.
Extent namedIn(const std::string& caption) {
    // A caption without '(' such as "12x26" is read from its start. When `sscanf` finds nothing,
    // both values stay 0.
    const std::size_t open = caption.find('(');
    Extent named;
    std::sscanf(caption.c_str() + (open == std::string::npos ? 0 : open + 1), "%dx%d", &named.rows,
                &named.columns);
    return named;
}

// The expected counts include the "Automatisch" entry at index 0.
TEST(SymbolOptionChoicesTest, EverySizeOfferedIsTheSizeTheKitDraws) {
    const struct {
        int type;
        barcode::KitType kit;
        std::size_t sizes;
    } types[] = {
        {kQrCode, barcode::KitType::QrCode, 41},
        {kDataMatrix, barcode::KitType::DataMatrix, 31},
        {kAztec, barcode::KitType::Aztec, 37},
    };
    for (const auto& t : types) {
        const SymbolOptionChoices choices = symbolOptionChoices(t.type);
        ASSERT_EQ(choices.sizes.size(), t.sizes);
        EXPECT_EQ(choices.sizes.front(), "Automatisch");
        // Index 0 is the automatic choice and names no size, so the loop starts at 1.
        for (std::size_t size = 1; size < choices.sizes.size(); ++size) {
            SCOPED_TRACE(choices.sizes[size]);
            const Extent named = namedIn(choices.sizes[size]);
            const Extent drawn = encodedAt(t.kit, static_cast<int>(size));
            EXPECT_EQ(drawn.rows, named.rows);
            EXPECT_EQ(drawn.columns, named.columns);
        }
    }
}

TEST(SymbolOptionChoicesTest, Pdf417OffersItsDataColumnsAndSecurityLevels) {
    const SymbolOptionChoices choices = symbolOptionChoices(kPdf417);
    ASSERT_EQ(choices.sizes.size(), 31u);
    EXPECT_EQ(choices.sizes[1], "1 Spalte");
    EXPECT_EQ(choices.sizes[30], "30 Spalten");
    // One data column draws 17 * (1 + 4) + 1 = 86 modules, and 30 columns draw 17 * 34 + 1 = 579.
    for (const int columns : {1, 5, 30}) {
        // Start and stop patterns and the two row indicators stand beside the data columns.
        EXPECT_EQ(encodedAt(barcode::KitType::Pdf417, columns).columns, 17 * (columns + 4) + 1)
            << columns;
    }
    ASSERT_EQ(choices.errorCorrection.size(), 10u);
    EXPECT_EQ(choices.errorCorrection[9], "Stufe 8");
}

TEST(SymbolOptionChoicesTest, OnlyTheTwoDimensionalTypesHaveChoices) {
    for (int type = 0; type < kBarcodeTypeCount; ++type) {
        SCOPED_TRACE(type);
        const SymbolOptionChoices choices = symbolOptionChoices(type);
        // This relies on every index from `kQrCode` to `kAztec` being two-dimensional. Only the
        // two DataMatrix types offer rectangular sizes, and neither offers error correction.
        const bool twoDimensional = type >= kQrCode && type <= kAztec;
        EXPECT_EQ(!choices.sizes.empty(), twoDimensional);
        EXPECT_EQ(choices.rectangular, type == kDataMatrix || type == kGs1DataMatrix);
        EXPECT_EQ(choices.errorCorrection.empty(),
                  !twoDimensional || type == kDataMatrix || type == kGs1DataMatrix);
    }
    // GS1 QR Code offers the same choices as QR Code, and an index outside the list offers
    // nothing.
    EXPECT_EQ(symbolOptionChoices(kGs1QrCode), symbolOptionChoices(kQrCode));
    EXPECT_EQ(symbolOptionChoices(-1), SymbolOptionChoices{});
}

}  // namespace
}  // namespace labrix::objects
