#include "format/sheet_format_io.h"

#include <cstddef>
#include <cstring>

#include "base/byte_io.h"
#include "format/packed_field.h"

namespace labrix::format {

namespace {

constexpr std::size_t kCurrentSize = sizeof(SheetFormat);
constexpr std::size_t kVersion5Size = 776;
constexpr std::size_t kVersion4Size = 656;

// The older layouts store every floating field as a float, in the record's order: the nine
// label fields, the two limits of the column count, then the twenty-nine fields from the row
// count's limits to the right margin.
struct FloatRun {
    std::size_t firstOffset;
    std::size_t count;
};
constexpr FloatRun kLeadingFloats{offsetof(SheetFormat, EtikettBreite), 9};
constexpr FloatRun kColumnLimitFloats{offsetof(SheetFormat, AnzahlEtikettenNebenMin), 2};
constexpr FloatRun kTrailingFloats{offsetof(SheetFormat, AnzahlEtikettenUeberMin), 29};
static_assert(offsetof(SheetFormat, EtikettRundungMax) == 8 * (kLeadingFloats.count - 1));
static_assert(offsetof(SheetFormat, AnzahlEtikettenNebenMax) ==
              kColumnLimitFloats.firstOffset + 8 * (kColumnLimitFloats.count - 1));
static_assert(offsetof(SheetFormat, AbstandSeiteRechtsMax) ==
              kTrailingFloats.firstOffset + 8 * (kTrailingFloats.count - 1));

void readFloats(base::ByteReader& in, SheetFormat& format, FloatRun run) {
    for (std::size_t i = 0; i < run.count; ++i) {
        storeField(format, run.firstOffset + 8 * i, static_cast<double>(in.read<float>()));
    }
}

// A text field of an older layout is copied up to its NUL; one without a NUL is cut so that
// the NUL fits.
template <std::size_t N>
void readText(base::ByteReader& in, std::size_t storedWidth, char (&field)[N]) {
    const std::string_view stored = in.take(storedWidth);
    setFixedText(field, stored.substr(0, stored.find('\0')));
}

SheetFormat convertOlderLayout(std::string_view block, std::size_t printerNameWidth) {
    base::ByteReader in(block);
    SheetFormat format;
    readFloats(in, format, kLeadingFloats);
    format.AnzahlEtikettenNeben = in.readI32();
    readFloats(in, format, kColumnLimitFloats);
    format.AnzahlEtikettenUeber = in.readI32();
    readFloats(in, format, kTrailingFloats);
    format.Seitengroesse = in.readI32();
    format.EtikettEinstellung = in.read<std::uint8_t>();
    in.skip(3);
    format.Ausrichtung = in.readI32();
    readText(in, sizeof(format.FormatName), format.FormatName);
    readText(in, sizeof(format.Anmerkungen), format.Anmerkungen);
    readText(in, printerNameWidth, format.DruckerName);
    readText(in, printerNameWidth, format.DruckerTreiber);
    readText(in, printerNameWidth, format.DruckerPort);
    in.skip(2);
    format.DruckerDevMode = in.readI32();
    return format;
}

}  // namespace

std::size_t storedSheetFormatSize(int version) {
    if (version <= 4) return kVersion4Size;
    if (version == 5) return kVersion5Size;
    return kCurrentSize;
}

std::optional<SheetFormat> sheetFormatFromStoredBlock(std::string_view block) {
    switch (block.size()) {
        case kCurrentSize: {
            SheetFormat format;
            std::memcpy(&format, block.data(), kCurrentSize);
            return format;
        }
        case kVersion5Size: return convertOlderLayout(block, 80);
        case kVersion4Size: return convertOlderLayout(block, 40);
        default: return std::nullopt;
    }
}

}  // namespace labrix::format
