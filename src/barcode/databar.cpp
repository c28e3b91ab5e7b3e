#include <zint.h>

#include <string>

#include "barcode/gs1_text.h"
#include "barcode/two_d_encoders.h"
#include "barcode/zint_encoding.h"

namespace labrix::barcode {

namespace {

// DataBar Limited asks for one module of quiet zone each side, the others for none; one module
// serves all three.
constexpr int kDataBarQuiet = 1;
constexpr std::string_view kGtinIdentifier = "(01)";

int zintSymbologyOf(DataBarKind kind) {
    switch (kind) {
        case DataBarKind::Omnidirectional: return BARCODE_DBAR_OMN;
        case DataBarKind::Limited: return BARCODE_DBAR_LTD;
        case DataBarKind::Expanded: break;
    }
    return BARCODE_DBAR_EXP;
}

}  // namespace

LinearResult encodeDataBar(DataBarKind kind, std::string_view data, std::string_view caption) {
    const std::string text = withoutGs1ControlBytes(data);
    const bool gs1 = kind == DataBarKind::Expanded;
    std::string_view input = text;
    if (!gs1) {
        // A GTIN alone: its identifier is implied by the symbology.
        if (input.starts_with(kGtinIdentifier)) input.remove_prefix(kGtinIdentifier.size());
        if (input.find('(') != std::string_view::npos) return KitError::BadGs1Data;
        // Limited holds GTINs whose indicator digit is 0 or 1 only.
        if (kind == DataBarKind::Limited && input.size() >= 13 && input[0] >= '2' &&
            input[0] <= '9')
            return KitError::NotEncodable;
    }
    std::variant<ZintRows, KitError> encoded =
        encodeWithZint(ZintRequest{zintSymbologyOf(kind), gs1, {}, {}, {}}, input);
    if (const KitError* error = std::get_if<KitError>(&encoded)) return *error;
    const ZintRows& rows = std::get<ZintRows>(encoded);

    Symbol symbol;
    symbol.quietLeft = kDataBarQuiet;
    symbol.quietRight = kDataBarQuiet;
    for (const std::uint8_t dark : rows.dark)
        symbol.modules.push_back(dark ? Module::Bar : Module::Space);
    symbol.texts = {spanOverAll(symbol, caption.empty() ? text : withoutGs1ControlBytes(caption))};
    return symbol;
}

}  // namespace labrix::barcode
