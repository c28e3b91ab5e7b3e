#pragma once

// The symbologies a barcode object can be, one row per stored `BarTyp`: how it is listed, what
// data it takes and how the kit draws it. Adding a symbology is one encoder and one row here.

#include <cstdint>
#include <string_view>

#include "barcode/kit_types.h"

namespace labrix::barcode {

// The data rule of a symbology: the fixed data length with its check digit (0 = free length),
// the check-digit weight (0 = no check digit) and whether a "0" is put in front of the data
// before the check digit is computed. UCC/EAN-128 has free length here: its groups carry the
// lengths and check digits.
struct DataRule {
    std::int32_t length = 0;
    std::int32_t weight = 0;
    bool zeroInFront = false;
    bool fixed = false;
};

// How the content of a barcode object becomes the kit's data.
enum class KitFeed {
    Plain,            // the first `DatenLaenge` characters as they stand
    MarkersDoubled,   // the same with every code-set marker doubled (Code 128 A, B, C)
    MainAndAddOn,     // the main data of the rule's length, then the add-on digits
    Code128Segments,  // split into code sets; the first picks start code A, B or C from kitType,
                      // the caption is the first `DatenLaenge` characters
    Ean128Groups,     // application identifier groups, then as Code128Segments; the caption is
                      // the whole content
    Gs1Groups,        // application identifier groups as they are prepared for UCC/EAN-128,
                      // handed to the kit whole; the caption is the whole content
    Nothing,          // draws nothing
};

struct Symbology {
    std::string_view caption;  // in the list "BarTyp", code page 1252
    DataRule rule;
    int addOnLength = 0;  // digits of the add-on after the main data, 0 for none
    KitType kitType = KitType::Ean13;
    KitFeed feed = KitFeed::Nothing;
};

inline constexpr int kSymbologyCount = 34;

// The symbology stored as `BarTyp` (1 to kSymbologyCount); null for any other value.
const Symbology* symbologyOfBarTyp(std::int32_t barTyp);

}  // namespace labrix::barcode
