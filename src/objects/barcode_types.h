#pragma once

#include <cstdint>
#include <string_view>

#include "barcode/symbologies.h"

namespace labrix::objects {

// Positions in the barcode type list "BarTyp"; the object stores `BarTyp` = index + 1. What each
// type is comes from the symbology table (barcode/symbologies.h).
enum BarcodeTypeIndex : int {
    kEan13 = 0,
    kEan8 = 1,
    kUpcA = 2,
    kUpcE = 3,
    kCodabar = 4,
    kCode39 = 5,
    kTwoOfFive = 6,
    kInterleaved2of5 = 7,
    kEan13AddOn2 = 8,
    kEan13AddOn5 = 9,
    kEan8AddOn2 = 10,
    kEan8AddOn5 = 11,
    kUpcAAddOn2 = 12,
    kUpcAAddOn5 = 13,
    kUpcEAddOn2 = 14,
    kUpcEAddOn5 = 15,
    kUccEan128 = 16,
    kCode93 = 17,
    kPostnet = 18,
    kReserved = 19,
    kCode128 = 20,
    kCode128A = 21,
    kCode128B = 22,
    kCode128C = 23,
    kQuelle = 24,
    kQrCode = 25,
    kDataMatrix = 26,
    kGs1DataMatrix = 27,
    kGs1QrCode = 28,
    kPdf417 = 29,
    kAztec = 30,
    kDataBar = 31,
    kDataBarLimited = 32,
    kDataBarExpanded = 33,
};

inline constexpr int kBarcodeTypeCount = barcode::kSymbologyCount;

using DataRule = barcode::DataRule;

// An index outside the list has free length and no check digit.
DataRule barcodeDataRule(int index);
// Digits of the add-on (2 or 5) that follow the main data, 0 for types without one.
int addOnRule(int index);
// The caption in the list "BarTyp" (code page 1252); empty outside the list.
std::string_view barcodeTypeCaption(int index);
// UCC/EAN-128 and the GS1 types: their content is application identifier groups, entered and
// completed group by group.
bool takesAiGroups(int index);
// UPC-E and its add-on types, whose check digit comes from the expanded UPC-A number.
bool isUpcEType(int index);

}  // namespace labrix::objects
