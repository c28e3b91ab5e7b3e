/*
 * Defines the packed sheet record and pins its layout with static assertions. Each editable length
 * or count is followed by the minimum and maximum of its dialog input, then the printer and page
 * state follow, and fixed-size text fields close the record. Files hold the record byte for byte,
 * so changing any member's type, order or the pack setting changes the stored format, and the
 * assertions catch that at compile time.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace labrix::format {

#pragma pack(push, 4)
// The sheet geometry of a label: stored byte for byte in label files and presets.
// All lengths in millimetres. Most values carry the limits of their dialog input (Min/Max).
struct SheetFormat {
    double EtikettBreite = 32.0;
    double EtikettBreiteMin = 10.0;
    double EtikettBreiteMax = 500.0;
    double EtikettHoehe = 16.0;
    double EtikettHoeheMin = 5.0;
    double EtikettHoeheMax = 700.0;
    double EtikettRundung = 2.0;
    double EtikettRundungMin = 0.0;
    double EtikettRundungMax = 50.0;
    // The counts are 4-byte integers while their limits are doubles. With 4-byte packing the
    // following double starts at 76 without a gap, as asserted below.
    std::int32_t AnzahlEtikettenNeben = 1;
    double AnzahlEtikettenNebenMin = 1.0;
    double AnzahlEtikettenNebenMax = 20.0;
    std::int32_t AnzahlEtikettenUeber = 1;
    double AnzahlEtikettenUeberMin = 1.0;
    double AnzahlEtikettenUeberMax = 30.0;
    double EtikettAbstandRechts = 0.0;
    double EtikettAbstandRechtsMin = 0.0;
    double EtikettAbstandRechtsMax = 300.0;
    double EtikettAbstandLinks = 0.0;
    double EtikettAbstandLinksMin = 0.0;
    double EtikettAbstandLinksMax = 300.0;
    double EtikettAbstandOben = 0.0;
    double EtikettAbstandObenMin = 0.0;
    double EtikettAbstandObenMax = 300.0;
    double SeitenBreite = 32.0;
    double SeitenBreiteMin = 10.0;
    double SeitenBreiteMax = 104.0;
    double SeitenHoehe = 16.0;
    double SeitenHoeheMin = 5.0;
    double SeitenHoeheMax = 200.0;
    double AbstandSeiteOben = 0.0;
    double AbstandSeiteObenMin = 0.0;
    double AbstandSeiteObenMax = 300.0;
    double AbstandSeiteUnten = 0.0;
    double AbstandSeiteUntenMin = 0.0;
    double AbstandSeiteUntenMax = 300.0;
    double AbstandSeiteLinks = 0.0;
    double AbstandSeiteLinksMin = 0.0;
    double AbstandSeiteLinksMax = 300.0;
    double AbstandSeiteRechts = 0.0;
    double AbstandSeiteRechtsMin = 0.0;
    double AbstandSeiteRechtsMax = 300.0;
    std::int32_t Seitengroesse = 0;       // 0 "Freies Format", k >= 1 the k-th paper of the driver
    std::uint8_t EtikettEinstellung = 0;  // 1 = page size follows from the labels
    // Explicit padding keeps Ausrichtung at offset 336, and these zeroed bytes are written out
    // with the record.
    std::uint8_t padding333[3] = {};
    std::int32_t Ausrichtung = 0;         // 0..3 quarter turns
    // The initializer fills the rest of the 30 bytes with NULs.
    char FormatName[30] = "Standard";
    char Anmerkungen[320] = {};
    char DruckerName[80] = {};
    char DruckerTreiber[80] = {};
    char DruckerPort[80] = {};
    // The five text fields end at 930, and these two bytes bring DruckerDevMode to 932 and the
    // record to 936.
    std::uint8_t padding930[2] = {};
    std::int32_t DruckerDevMode = 0;      // a run-time handle; the stored value has no meaning
};
#pragma pack(pop)

// Stored blocks of the current layout are recognised by exactly this size, so a different size
// would make current files unreadable as such.
static_assert(sizeof(SheetFormat) == 936);
static_assert(offsetof(SheetFormat, AnzahlEtikettenNeben) == 72);
static_assert(offsetof(SheetFormat, AnzahlEtikettenNebenMin) == 76);
static_assert(offsetof(SheetFormat, AnzahlEtikettenUeber) == 92);
static_assert(offsetof(SheetFormat, EtikettAbstandRechts) == 112);
static_assert(offsetof(SheetFormat, SeitenBreite) == 184);
static_assert(offsetof(SheetFormat, AbstandSeiteRechtsMax) == 320);
static_assert(offsetof(SheetFormat, Seitengroesse) == 328);
static_assert(offsetof(SheetFormat, EtikettEinstellung) == 332);
static_assert(offsetof(SheetFormat, Ausrichtung) == 336);
static_assert(offsetof(SheetFormat, FormatName) == 340);
static_assert(offsetof(SheetFormat, Anmerkungen) == 370);
static_assert(offsetof(SheetFormat, DruckerName) == 690);
static_assert(offsetof(SheetFormat, DruckerTreiber) == 770);
static_assert(offsetof(SheetFormat, DruckerPort) == 850);
static_assert(offsetof(SheetFormat, DruckerDevMode) == 932);

}  // namespace labrix::format
