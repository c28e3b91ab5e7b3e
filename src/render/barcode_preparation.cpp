#include "render/barcode_preparation.h"

#include <algorithm>
#include <string_view>

#include "barcode/kit.h"
#include "barcode/segment_code128.h"
#include "objects/ean128_data.h"

namespace labrix::render {

namespace {

struct MainWithAddOn {
    int kitType;
    std::size_t mainLength;
    std::size_t addOnLength;
};

// BarTyp 9..16: the main part and the add-on that follows it in the content.
constexpr MainWithAddOn kAddOnTypes[] = {
    {10, 13, 2}, {11, 13, 5}, {12, 8, 2}, {13, 8, 5},
    {14, 12, 2}, {15, 12, 5}, {16, 8, 2}, {17, 8, 5},
};

// BarTyp 1..8, 18, 19 and 22..25: the content as it stands, DatenLaenge characters.
std::optional<int> PlainKitType(std::int32_t barTyp) {
    switch (barTyp) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 9;
    case 5: return 5;
    case 6: return 6;
    case 7: return 7;
    case 8: return 8;
    case 18: return 21;
    case 19: return 22;
    case 22: return 23;
    case 23: return 24;
    case 24: return 25;
    case 25: return 20;
    default: return std::nullopt;
    }
}

bool IsMarker(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xE3 && byte <= 0xE5;
}

// The kit reads a doubled code-set marker as the character itself ("\xE4" is "ä").
std::string WithMarkersDoubled(std::string_view data) {
    std::string doubled;
    doubled.reserve(data.size());
    for (const char c : data) {
        doubled += c;
        if (IsMarker(c)) doubled += c;
    }
    return doubled;
}

std::string_view FirstCharacters(std::string_view text, std::int32_t length) {
    return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

// The segmented data of a Code 128 family: the first marker picks the start code (A, B or C
// counted from firstType), the rest is the data.
std::optional<KitCall> SegmentedCall(std::string_view data, int firstType) {
    const std::string segments = barcode::SegmentCode128(data);
    if (segments.empty()) return std::nullopt;
    KitCall call;
    switch (static_cast<unsigned char>(segments.front())) {
    case 0xE5: call.type = firstType; break;
    case 0xE4: call.type = firstType + 1; break;
    default: call.type = firstType + 2; break;
    }
    call.data = segments.substr(1);
    call.dataLength = static_cast<int>(call.data.size());
    return call;
}

}  // namespace

std::optional<KitCall> PrepareKitCall(const document::BarcodeObject& barcodeObject,
                                      std::int32_t separatorChar, base::MessagePort& messages) {
    const std::string& content = barcodeObject.strings.BarcodeDaten;
    const std::int32_t barTyp = barcodeObject.layout.BarTyp;
    const std::int32_t length = barcodeObject.layout.DatenLaenge;

    if (barTyp >= 9 && barTyp <= 16) {
        const MainWithAddOn& kind = kAddOnTypes[barTyp - 9];
        const std::string_view text = content;
        KitCall call;
        call.type = kind.kitType;
        call.data = text.substr(0, kind.mainLength);
        call.dataLength = static_cast<int>(kind.mainLength);
        call.hasAddOn = true;
        call.addOn = text.substr(std::min(text.size(), kind.mainLength), kind.addOnLength);
        call.addOnLength = static_cast<int>(kind.addOnLength);
        return call;
    }
    if (barTyp == 17) {
        std::optional<KitCall> call = SegmentedCall(
            objects::PrepareEan128Data(content, separatorChar, messages), 18);
        if (call) {
            call->caption = content;
            call->captionLength = static_cast<int>(content.size());
        }
        return call;
    }
    if (barTyp == 21) {
        std::optional<KitCall> call = SegmentedCall(content, 23);
        if (call) {
            call->caption = FirstCharacters(content, length);
            call->captionLength = std::max(length, 0);
        }
        return call;
    }
    const std::optional<int> plainType = PlainKitType(barTyp);
    if (!plainType) return std::nullopt;
    KitCall call;
    call.type = *plainType;
    if (barTyp >= 22 && barTyp <= 24) {
        call.data = WithMarkersDoubled(FirstCharacters(content, length));
        call.dataLength = static_cast<int>(call.data.size());
    } else {
        call.data = content;
        call.dataLength = length;
    }
    return call;
}

std::uint32_t KitDrawOptions(std::int32_t klarschrift, bool onWindow, bool measuring) {
    std::uint32_t options = 0;
    switch (klarschrift) {
    case 0: options = barcode::kReadableNone; break;
    case 1: options = barcode::kReadableAbove; break;
    case 2: options = barcode::kReadableBelow; break;
    default: break;
    }
    if (measuring) return options | barcode::kMeasureOnly;
    if (onWindow) options |= barcode::kScreenDisplay;
    return options;
}

}  // namespace labrix::render
