/*
 * Dispatches each kit type code to its encoder. Linear results that fail become NotEncodable.
 * Two-dimensional and DataBar results keep their own error. encodeKitType then replaces a linear
 * symbol's text with the caption for those types whose encoders do not take the caption
 * themselves. kitTypeName and isKitType rely on the codes running without gaps from 1 to 34.
 */
#include "barcode/kit_types.h"

#include "barcode/encoders.h"
#include "barcode/gs1_text.h"
#include "barcode/two_d_encoders.h"

namespace labrix::barcode {

namespace {

// A main EAN/UPC symbol followed by its add-on; the gaps are those of the GS1 specifications.
std::optional<Symbol> withAddOnOf(std::optional<Symbol> main, std::string_view addOn,
                                  std::size_t digits, int gapModules) {
    // The add-on must have exactly the type's digit count. "12" for a 5-digit type gives nothing,
    // which becomes NotEncodable.
    if (!main || addOn.size() != digits) return std::nullopt;
    const std::optional<Symbol> addOnSymbol = encodeEanAddOn(addOn);
    if (!addOnSymbol) return std::nullopt;
    // The switch passes a 7-module gap for EAN-13, EAN-8 and UPC-E, and 9 for UPC-A.
    return withAddOn(std::move(*main), *addOnSymbol, gapModules);
}

KitEncoding linear(std::optional<Symbol> symbol) {
    // Every linear encoder reports failure as an empty optional, so linear types only ever show
    // the not-encodable message.
    if (!symbol) return KitError::NotEncodable;
    return std::move(*symbol);
}

// Converts each alternative of the encoder's variant into KitEncoding, keeping the encoder's own
// KitError.
template <typename Result>
KitEncoding either(Result result) {
    return std::visit([](auto&& value) -> KitEncoding { return std::move(value); },
                      std::move(result));
}

KitEncoding encodeData(KitType type, std::string_view data, std::string_view addOn,
                       std::string_view caption, const SymbolOptions& options) {
    switch (type) {
        case KitType::Ean13: return linear(encodeEan13(data));
        case KitType::Ean8: return linear(encodeEan8(data));
        case KitType::UpcA: return linear(encodeUpcA(data));
        case KitType::Code39WithCheck: return linear(encodeCode39(data, true));
        case KitType::Codabar: return linear(encodeCodabar(data));
        case KitType::Code39: return linear(encodeCode39(data, false));
        case KitType::TwoOfFive: return linear(encodeIndustrial2of5(data));
        case KitType::Interleaved2of5: return linear(encodeInterleaved2of5(data));
        case KitType::UpcE: return linear(encodeUpcE(data));
        case KitType::Ean13AddOn2: return linear(withAddOnOf(encodeEan13(data), addOn, 2, 7));
        case KitType::Ean13AddOn5: return linear(withAddOnOf(encodeEan13(data), addOn, 5, 7));
        case KitType::Ean8AddOn2: return linear(withAddOnOf(encodeEan8(data), addOn, 2, 7));
        case KitType::Ean8AddOn5: return linear(withAddOnOf(encodeEan8(data), addOn, 5, 7));
        case KitType::UpcAAddOn2: return linear(withAddOnOf(encodeUpcA(data), addOn, 2, 9));
        case KitType::UpcAAddOn5: return linear(withAddOnOf(encodeUpcA(data), addOn, 5, 9));
        case KitType::UpcEAddOn2: return linear(withAddOnOf(encodeUpcE(data), addOn, 2, 7));
        case KitType::UpcEAddOn5: return linear(withAddOnOf(encodeUpcE(data), addOn, 5, 7));
        case KitType::Ean128StartA: return linear(encodeGs1_128(data, CodeSet::A, caption));
        case KitType::Ean128StartB: return linear(encodeGs1_128(data, CodeSet::B, caption));
        case KitType::Ean128StartC: return linear(encodeGs1_128(data, CodeSet::C, caption));
        case KitType::Code93: return linear(encodeCode93(data));
        case KitType::Postnet: return linear(encodePostnet(data));
        case KitType::Code128StartA: return linear(encodeCode128(data, CodeSet::A, caption));
        case KitType::Code128StartB: return linear(encodeCode128(data, CodeSet::B, caption));
        case KitType::Code128StartC: return linear(encodeCode128(data, CodeSet::C, caption));
        case KitType::QrCode: return either(encodeQrCode(data, options, false));
        case KitType::DataMatrix: return either(encodeDataMatrix(data, options, false));
        case KitType::Gs1DataMatrix:
            // The GS1 two-dimensional types strip the control bytes first and pass true as the
            // encoder's last argument. That leaves the parenthesised element strings described in
            // gs1_text.h.
            return either(encodeDataMatrix(withoutGs1ControlBytes(data), options, true));
        case KitType::Gs1QrCode:
            return either(encodeQrCode(withoutGs1ControlBytes(data), options, true));
        case KitType::Pdf417: return either(encodePdf417(data, options));
        case KitType::Aztec: return either(encodeAztec(data, options));
        case KitType::DataBarOmnidirectional:
            // The DataBar encoders receive the caption and produce their own text.
            return either(encodeDataBar(DataBarKind::Omnidirectional, data, caption));
        case KitType::DataBarLimited:
            return either(encodeDataBar(DataBarKind::Limited, data, caption));
        case KitType::DataBarExpanded:
            return either(encodeDataBar(DataBarKind::Expanded, data, caption));
    }
    // Reached only for a value outside the enumerators.
    return KitError::NotEncodable;
}

bool takesCaptionItself(KitType type) {
    // True for codes 18 onward except 21 (Code 93) and 22 (POSTNET). These are GS1-128, Code 128,
    // the two-dimensional types and DataBar, whose encoders get the caption passed in. Code 93
    // gives false, so encodeKitType sets its text.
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
        "QR Code",
        "Data Matrix (ECC 200)",
        "GS1 DataMatrix",
        "GS1 QR Code",
        "PDF417",
        "Aztec Code",
        "GS1 DataBar Omnidirectional",
        "GS1 DataBar Limited",
        "GS1 DataBar Expanded",
    };
    // Codes start at 1, so code 1 (EAN-13) reads kNames[0]. The list must follow the enum's order,
    // and the index is used only after isKitType accepts it.
    const int index = static_cast<int>(type) - 1;
    return isKitType(static_cast<int>(type)) ? kNames[index] : std::string_view();
}

bool isKitType(int type) {
    return type >= static_cast<int>(KitType::Ean13) &&
           type <= static_cast<int>(KitType::DataBarExpanded);
}

KitEncoding encodeKitType(KitType type, std::string_view data, std::string_view addOn,
                          std::string_view caption, const SymbolOptions& options) {
    KitEncoding encoding = encodeData(type, data, addOn, caption, options);
    Symbol* symbol = std::get_if<Symbol>(&encoding);
    // Only a linear Symbol gets this. Its texts, including any separate add-on digits, are
    // replaced by one caption line spanning every module.
    if (symbol && !caption.empty() && !takesCaptionItself(type))
        symbol->texts = {spanOverAll(*symbol, std::string(caption))};
    return encoding;
}

}  // namespace labrix::barcode
