#include "barcode/kit_types.h"

#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

// A main EAN/UPC symbol followed by its add-on; the gaps are those of the GS1 specifications.
std::optional<Symbol> withAddOnOf(std::optional<Symbol> main, std::string_view addOn,
                                  std::size_t digits, int gapModules) {
    if (!main || addOn.size() != digits) return std::nullopt;
    const std::optional<Symbol> addOnSymbol = encodeEanAddOn(addOn);
    if (!addOnSymbol) return std::nullopt;
    return withAddOn(std::move(*main), *addOnSymbol, gapModules);
}

std::optional<Symbol> encodeData(KitType type, std::string_view data, std::string_view addOn,
                                 std::string_view caption) {
    switch (type) {
        case KitType::Ean13:
            return encodeEan13(data);
        case KitType::Ean8:
            return encodeEan8(data);
        case KitType::UpcA:
            return encodeUpcA(data);
        case KitType::Code39WithCheck:
            return encodeCode39(data, true);
        case KitType::Codabar:
            return encodeCodabar(data);
        case KitType::Code39:
            return encodeCode39(data, false);
        case KitType::TwoOfFive:
            return encodeIndustrial2of5(data);
        case KitType::Interleaved2of5:
            return encodeInterleaved2of5(data);
        case KitType::UpcE:
            return encodeUpcE(data);
        case KitType::Ean13AddOn2:
            return withAddOnOf(encodeEan13(data), addOn, 2, 7);
        case KitType::Ean13AddOn5:
            return withAddOnOf(encodeEan13(data), addOn, 5, 7);
        case KitType::Ean8AddOn2:
            return withAddOnOf(encodeEan8(data), addOn, 2, 7);
        case KitType::Ean8AddOn5:
            return withAddOnOf(encodeEan8(data), addOn, 5, 7);
        case KitType::UpcAAddOn2:
            return withAddOnOf(encodeUpcA(data), addOn, 2, 9);
        case KitType::UpcAAddOn5:
            return withAddOnOf(encodeUpcA(data), addOn, 5, 9);
        case KitType::UpcEAddOn2:
            return withAddOnOf(encodeUpcE(data), addOn, 2, 7);
        case KitType::UpcEAddOn5:
            return withAddOnOf(encodeUpcE(data), addOn, 5, 7);
        case KitType::Ean128StartA:
            return encodeGs1_128(data, CodeSet::A, caption);
        case KitType::Ean128StartB:
            return encodeGs1_128(data, CodeSet::B, caption);
        case KitType::Ean128StartC:
            return encodeGs1_128(data, CodeSet::C, caption);
        case KitType::Code93:
            return encodeCode93(data);
        case KitType::Postnet:
            return encodePostnet(data);
        case KitType::Code128StartA:
            return encodeCode128(data, CodeSet::A, caption);
        case KitType::Code128StartB:
            return encodeCode128(data, CodeSet::B, caption);
        case KitType::Code128StartC:
            return encodeCode128(data, CodeSet::C, caption);
    }
    return std::nullopt;
}

bool takesCaptionItself(KitType type) {
    return type >= KitType::Ean128StartA && type != KitType::Code93 && type != KitType::Postnet;
}

}  // namespace

std::string_view kitTypeName(KitType type) {
    static constexpr std::string_view kNames[] = {
        "EAN-13",
        "EAN-8",
        "UPC-A",
        "Code 39 with check character",
        "Codabar",
        "Code 39",
        "2 of 5 (industrial)",
        "Interleaved 2 of 5",
        "UPC-E",
        "EAN-13 with 2-digit add-on",
        "EAN-13 with 5-digit add-on",
        "EAN-8 with 2-digit add-on",
        "EAN-8 with 5-digit add-on",
        "UPC-A with 2-digit add-on",
        "UPC-A with 5-digit add-on",
        "UPC-E with 2-digit add-on",
        "UPC-E with 5-digit add-on",
        "UCC/EAN-128, start code A",
        "UCC/EAN-128, start code B",
        "UCC/EAN-128, start code C",
        "Code 93",
        "POSTNET",
        "Code 128, start code A",
        "Code 128, start code B",
        "Code 128, start code C",
    };
    const int index = static_cast<int>(type) - 1;
    return isKitType(static_cast<int>(type)) ? kNames[index] : std::string_view();
}

bool isKitType(int type) {
    return type >= static_cast<int>(KitType::Ean13) &&
           type <= static_cast<int>(KitType::Code128StartC);
}

std::optional<Symbol> encodeKitType(KitType type, std::string_view data, std::string_view addOn,
                                    std::string_view caption) {
    std::optional<Symbol> symbol = encodeData(type, data, addOn, caption);
    if (symbol && !caption.empty() && !takesCaptionItself(type))
        symbol->texts = {spanOverAll(*symbol, std::string(caption))};
    return symbol;
}

}  // namespace labrix::barcode
