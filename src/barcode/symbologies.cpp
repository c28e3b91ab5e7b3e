/*
 * Holds one constant table row per stored BarTyp, giving the caption, data rule, add-on length,
 * kit type and feed. The lookup checks the range and returns a pointer into the static table, so
 * the pointer stays valid for the whole program. Several symbologies share one data rule.
 */
#include "barcode/symbologies.h"

#include <array>

namespace labrix::barcode {

namespace {

// All fields zero: free length and no check digit.
constexpr DataRule kFree{};
// Fields in order are length, check weight, zero in front and fixed. EAN 13's 13 digits use weight
// 3 with no leading zero.
constexpr DataRule kEan13Rule{13, 3, false, true};
// EAN 8 and both UPC rules put a 0 in front before the weight-3 check digit is computed.
constexpr DataRule kEan8Rule{8, 3, true, true};
constexpr DataRule kUpcARule{12, 3, true, true};
constexpr DataRule kUpcERule{8, 3, true, true};
// Quelle takes 20 digits whose check digit is computed with weight 2.
constexpr DataRule kQuelleRule{20, 2, false, true};

using enum KitType;
using enum KitFeed;

// In the order of the list "BarTyp": row n is `BarTyp` n + 1.
constexpr std::array<Symbology, kSymbologyCount> kSymbologies{{
    {"EAN 13", kEan13Rule, 0, Ean13, Plain},
    {"EAN 8", kEan8Rule, 0, Ean8, Plain},
    {"UPC A", kUpcARule, 0, UpcA, Plain},
    {"UPC E", kUpcERule, 0, UpcE, Plain},
    {"CODABAR", kFree, 0, Codabar, Plain},
    {"Code 39", kFree, 0, Code39, Plain},
    {"2 of 5", kFree, 0, TwoOfFive, Plain},
    {"Interleave 2/5", kFree, 0, Interleaved2of5, Plain},
    {"EAN13+2 AddOn", kEan13Rule, 2, Ean13AddOn2, MainAndAddOn},
    {"EAN13+5 AddOn", kEan13Rule, 5, Ean13AddOn5, MainAndAddOn},
    {"EAN 8+2 AddOn", kEan8Rule, 2, Ean8AddOn2, MainAndAddOn},
    {"EAN 8+5 AddOn", kEan8Rule, 5, Ean8AddOn5, MainAndAddOn},
    {"UPC A+2 AddOn", kUpcARule, 2, UpcAAddOn2, MainAndAddOn},
    {"UPC A+5 AddOn", kUpcARule, 5, UpcAAddOn5, MainAndAddOn},
    {"UPC E+2 AddOn", kUpcERule, 2, UpcEAddOn2, MainAndAddOn},
    {"UPC E+5 AddOn", kUpcERule, 5, UpcEAddOn5, MainAndAddOn},
    {"UCC / EAN 128", kFree, 0, Ean128StartA, Ean128Groups},
    {"CODE 93", kFree, 0, Code93, Plain},
    {"POSTNET", kFree, 0, Postnet, Plain},
    {"Reserviert", kFree, 0, Ean13, Nothing},
    {"CODE 128", kFree, 0, Code128StartA, Code128Segments},
    {"CODE 128A", kFree, 0, Code128StartA, MarkersDoubled},
    {"CODE 128B", kFree, 0, Code128StartB, MarkersDoubled},
    {"CODE 128C", kFree, 0, Code128StartC, MarkersDoubled},
    // Stored by older labels; drawn as UCC/EAN-128 from start code C, its content as it is.
    {"Quelle", kQuelleRule, 0, Ean128StartC, Plain},
    {"QR-Code", kFree, 0, QrCode, Plain},
    {"DataMatrix", kFree, 0, DataMatrix, Plain},
    {"GS1 DataMatrix", kFree, 0, Gs1DataMatrix, Gs1Groups},
    {"GS1 QR-Code", kFree, 0, Gs1QrCode, Gs1Groups},
    {"PDF417", kFree, 0, Pdf417, Plain},
    {"Aztec", kFree, 0, Aztec, Plain},
    {"GS1 DataBar", kFree, 0, DataBarOmnidirectional, Gs1Groups},
    {"GS1 DataBar Limited", kFree, 0, DataBarLimited, Gs1Groups},
    {"GS1 DataBar Expanded", kFree, 0, DataBarExpanded, Gs1Groups},
}};

}  // namespace

const Symbology* symbologyOfBarTyp(std::int32_t barTyp) {
    // Stored values count from 1, so 0, negatives and anything past the table give null.
    if (barTyp < 1 || barTyp > kSymbologyCount) return nullptr;
    // Row n - 1 holds BarTyp n: BarTyp 1 is EAN 13, and 34 is GS1 DataBar Expanded.
    return &kSymbologies[static_cast<std::size_t>(barTyp - 1)];
}

}  // namespace labrix::barcode
