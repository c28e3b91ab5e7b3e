#include "objects/barcode_types.h"

#include <array>

namespace labrix::objects {

namespace {

struct BarcodeType {
    std::string_view caption;
    DataRule rule;
    int addOn = 0;
};

constexpr DataRule kFree{};
constexpr DataRule kEan13Rule{13, 3, false, true};
constexpr DataRule kEan8Rule{8, 3, true, true};
constexpr DataRule kUpcARule{12, 3, true, true};
constexpr DataRule kUpcERule{8, 3, true, true};
constexpr DataRule kQuelleRule{20, 2, false, true};

constexpr std::array<BarcodeType, kBarcodeTypeCount> kTypes{{
    {"EAN 13", kEan13Rule},
    {"EAN 8", kEan8Rule},
    {"UPC A", kUpcARule},
    {"UPC E", kUpcERule},
    {"CODABAR", kFree},
    {"Code 39", kFree},
    {"2 of 5", kFree},
    {"Interleave 2/5", kFree},
    {"EAN13+2 AddOn", kEan13Rule, 2},
    {"EAN13+5 AddOn", kEan13Rule, 5},
    {"EAN 8+2 AddOn", kEan8Rule, 2},
    {"EAN 8+5 AddOn", kEan8Rule, 5},
    {"UPC A+2 AddOn", kUpcARule, 2},
    {"UPC A+5 AddOn", kUpcARule, 5},
    {"UPC E+2 AddOn", kUpcERule, 2},
    {"UPC E+5 AddOn", kUpcERule, 5},
    {"UCC / EAN 128", kFree},
    {"CODE 93", kFree},
    {"POSTNET", kFree},
    {"Reserviert", kFree},
    {"CODE 128", kFree},
    {"CODE 128A", kFree},
    {"CODE 128B", kFree},
    {"CODE 128C", kFree},
    {"Quelle", kQuelleRule},
}};

const BarcodeType* typeAt(int index) {
    if (index < 0 || index >= kBarcodeTypeCount) return nullptr;
    return &kTypes[static_cast<std::size_t>(index)];
}

}  // namespace

DataRule BarcodeDataRule(int index) {
    const BarcodeType* type = typeAt(index);
    return type ? type->rule : kFree;
}

int AddOnRule(int index) {
    const BarcodeType* type = typeAt(index);
    return type ? type->addOn : 0;
}

std::string_view BarcodeTypeCaption(int index) {
    const BarcodeType* type = typeAt(index);
    return type ? type->caption : std::string_view{};
}

bool IsUpcEType(int index) {
    return index == kUpcE || index == kUpcEAddOn2 || index == kUpcEAddOn5;
}

}  // namespace labrix::objects
