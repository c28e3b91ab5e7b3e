#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/byte_io.h"
#include "format/sheet_format_io.h"

namespace labrix::format {
namespace {

// Doubles of the packed record are compared as copies (+field): gtest binds its arguments to
// references, which a misaligned double must not have.

// An older sheet-format block written field by field: every floating field a float, printer
// names of the given width. Floating field k holds k + 0.5 so that any shift shows.
std::string olderBlock(std::size_t printerNameWidth) {
    std::string bytes;
    base::ByteWriter out(bytes);
    float next = 0.5f;
    const auto floats = [&](int count) {
        for (int i = 0; i < count; ++i, next += 1.0f) out.putValue(next);
    };
    const auto text = [&](std::string_view value, std::size_t width) {
        out.put(value);
        out.put(std::string_view("\0", 1));
        // Bytes after the NUL are not part of the text.
        out.put(std::string(width - value.size() - 1, 'x'));
    };
    floats(9);
    out.putI32(3);
    floats(2);
    out.putI32(7);
    floats(29);
    out.putI32(2);
    out.putValue<std::uint8_t>(1);
    out.putZeros(3);
    out.putI32(3);
    text("Herma 4464", 30);
    text("Lager \xE4\xF6\xFC", 320);
    text(std::string(printerNameWidth - 1, 'D'), printerNameWidth);  // a name filling its field
    text("Treiber", printerNameWidth);
    text("LPT1:", printerNameWidth);
    out.putZeros(2);
    out.putI32(1234);
    return bytes;
}

TEST(StoredSheetFormatSize, FollowsTheFileVersion) {
    const struct { int version; std::size_t size; } cases[] = {
        {0, 656}, {4, 656}, {5, 776}, {6, 936}, {7, 936},
    };
    for (const auto& c : cases) EXPECT_EQ(storedSheetFormatSize(c.version), c.size) << c.version;
}

TEST(SheetFormatFromStoredBlock, CurrentLayoutIsTakenByteForByte) {
    std::string block(sizeof(SheetFormat), '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7);
    const auto format = sheetFormatFromStoredBlock(block);
    ASSERT_TRUE(format);
    EXPECT_EQ(std::memcmp(&*format, block.data(), block.size()), 0);
}

TEST(SheetFormatFromStoredBlock, OlderLayoutsAreConvertedFieldByField) {
    for (const std::size_t nameWidth : {std::size_t{40}, std::size_t{80}}) {
        SCOPED_TRACE(nameWidth);
        const std::string block = olderBlock(nameWidth);
        ASSERT_EQ(block.size(), nameWidth == 40 ? 656u : 776u);
        const auto format = sheetFormatFromStoredBlock(block);
        ASSERT_TRUE(format);
        EXPECT_EQ(+format->EtikettBreite, 0.5);
        EXPECT_EQ(+format->EtikettRundungMax, 8.5);
        EXPECT_EQ(format->AnzahlEtikettenNeben, 3);
        EXPECT_EQ(+format->AnzahlEtikettenNebenMin, 9.5);
        EXPECT_EQ(+format->AnzahlEtikettenNebenMax, 10.5);
        EXPECT_EQ(format->AnzahlEtikettenUeber, 7);
        EXPECT_EQ(+format->AnzahlEtikettenUeberMin, 11.5);
        EXPECT_EQ(+format->SeitenBreite, 22.5);
        EXPECT_EQ(+format->AbstandSeiteRechtsMax, 39.5);
        EXPECT_EQ(format->Seitengroesse, 2);
        EXPECT_EQ(format->EtikettEinstellung, 1);
        EXPECT_EQ(format->Ausrichtung, 3);
        EXPECT_EQ(fixedText(format->FormatName), "Herma 4464");
        EXPECT_EQ(fixedText(format->Anmerkungen), "Lager \xE4\xF6\xFC");
        EXPECT_EQ(fixedText(format->DruckerName), std::string(nameWidth - 1, 'D'));
        EXPECT_EQ(fixedText(format->DruckerTreiber), "Treiber");
        EXPECT_EQ(fixedText(format->DruckerPort), "LPT1:");
        EXPECT_EQ(format->DruckerDevMode, 1234);
        // Nothing of the old bytes after a NUL leaks into the record.
        EXPECT_EQ(format->DruckerTreiber[sizeof(format->DruckerTreiber) - 1], '\0');
    }
}

TEST(SheetFormatFromStoredBlock, TextWithoutNulIsCutSoTheNulFits) {
    std::string block = olderBlock(40);
    std::memset(block.data() + 180, 'N', 30);  // format name without its NUL
    const auto format = sheetFormatFromStoredBlock(block);
    ASSERT_TRUE(format);
    EXPECT_EQ(fixedText(format->FormatName), std::string(29, 'N'));
}

TEST(SheetFormatFromStoredBlock, OtherSizesAreRefused) {
    for (const std::size_t size : {0u, 655u, 657u, 775u, 935u, 937u}) {
        EXPECT_FALSE(sheetFormatFromStoredBlock(std::string(size, '\0'))) << size;
    }
}

TEST(FixedText, LongTextIsCutSoTheNulFitsAndTheRestIsZeroed) {
    char field[6];
    std::memset(field, 'x', sizeof(field));
    setFixedText(field, "abcdefgh");
    EXPECT_EQ(fixedText(field), "abcde");
    setFixedText(field, "ab");
    EXPECT_EQ(std::string(field, sizeof(field)), std::string("ab\0\0\0\0", 6));
}

}  // namespace
}  // namespace labrix::format
