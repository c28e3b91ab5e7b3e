/*
 * Converts a barcode object's type and content into the call the barcode kit needs, creates the
 * kit symbol from it, and derives the draw options and the data fault text. The symbology found
 * for BarTyp decides how the content is fed: as it is, with markers doubled, split into main part
 * and add-on, or segmented into Code 128 code sets, where UCC/EAN-128 and GS1 content is first
 * grouped by prepareEan128Data. barcodeDataFault and the drawing code both go through
 * prepareKitCall and kitSymbolOf.
 */
#include "render/barcode_preparation.h"

#include <algorithm>
#include <string_view>

#include "barcode/kit.h"
#include "barcode/segment_code128.h"
#include "barcode/symbologies.h"
#include "document/symbol_option_bytes.h"
#include "objects/ean128_data.h"

namespace labrix::render {

namespace {

bool isMarker(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Marker bytes are 0xE3 to 0xE5 inclusive; every other byte, including other ones above 0x7F,
    // passes through once.
    return byte >= 0xE3 && byte <= 0xE5;
}

// The kit reads a doubled code-set marker as the character itself ("\xE4" is "ä").
std::string withMarkersDoubled(std::string_view data) {
    std::string doubled;
    // Reserving the input size covers content without markers; each marker adds one byte more.
    doubled.reserve(data.size());
    for (const char c : data) {
        doubled += c;
        if (isMarker(c)) doubled += c;
    }
    return doubled;
}

std::string_view firstCharacters(std::string_view text, std::int32_t length) {
    // A negative length counts as 0 and a length past the end stops at the end: -3 gives an empty
    // text, and 50 on a 10-character text gives all 10.
    return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

// The segmented data of a Code 128 family: the first marker picks the start code (A, B or C
// counted from firstType), the rest is the data.
std::optional<KitCall> segmentedCall(std::string_view data, int firstType) {
    const std::string segments = barcode::segmentCode128(data);
    // An empty segmentation leaves nothing to encode, so no call is made and nothing is drawn.
    if (segments.empty()) return std::nullopt;
    KitCall call;
    switch (static_cast<unsigned char>(segments.front())) {
    case 0xE5: call.type = firstType; break;
    case 0xE4: call.type = firstType + 1; break;
    // For example with firstType 20, 0xE5 gives 20, 0xE4 gives 21 and any other first byte 22.
    default: call.type = firstType + 2; break;
    }
    // The leading marker only picks the start code and is not passed on as data.
    call.data = segments.substr(1);
    call.dataLength = static_cast<int>(call.data.size());
    return call;
}

}  // namespace

std::optional<KitCall> prepareKitCall(const document::BarcodeObject& barcodeObject,
                                      std::int32_t separatorChar, base::MessagePort& messages) {
    const std::string& content = barcodeObject.strings.BarcodeDaten;
    const std::int32_t length = barcodeObject.layout.DatenLaenge;
    const barcode::Symbology* symbology = barcode::symbologyOfBarTyp(barcodeObject.layout.BarTyp);
    // A BarTyp without a symbology gives no call, which also makes barcodeDataFault return empty.
    if (symbology == nullptr) return std::nullopt;
    const int kitType = static_cast<int>(symbology->kitType);

    KitCall call;
    call.type = kitType;
    call.symbolOptions = document::symbolOptionsOf(barcodeObject.layout);
    switch (symbology->feed) {
    case barcode::KitFeed::Nothing: return std::nullopt;
    case barcode::KitFeed::Plain:
        call.data = content;
        // The whole content goes with the stored DatenLaenge as its length, while the other feeds
        // take the length of the text they pass.
        call.dataLength = length;
        return call;
    case barcode::KitFeed::MarkersDoubled:
        // The content is cut to DatenLaenge before doubling and the length is taken afterwards:
        // three characters holding one marker become four bytes with length 4.
        call.data = withMarkersDoubled(firstCharacters(content, length));
        call.dataLength = static_cast<int>(call.data.size());
        return call;
    case barcode::KitFeed::MainAndAddOn: {
        const std::string_view text = content;
        // Both lengths are fixed by the symbology, not by the content: with main 12 and add-on 5,
        // a 14-character content gives 12 data and 2 add-on characters, lengths still 12 and 5.
        const auto mainLength = static_cast<std::size_t>(symbology->rule.length);
        const auto addOnLength = static_cast<std::size_t>(symbology->addOnLength);
        call.data = text.substr(0, mainLength);
        call.dataLength = static_cast<int>(mainLength);
        call.hasAddOn = true;
        // Starting at min(size, mainLength) keeps substr from throwing when the content is shorter
        // than the main part; the add-on is then empty.
        call.addOn = text.substr(std::min(text.size(), mainLength), addOnLength);
        call.addOnLength = static_cast<int>(addOnLength);
        return call;
    }
    case barcode::KitFeed::Code128Segments: {
        std::optional<KitCall> segmented = segmentedCall(content, kitType);
        if (segmented) {
            // The caption is the unsegmented content cut to DatenLaenge, not the segmented data.
            segmented->caption = firstCharacters(content, length);
            segmented->captionLength = std::max(length, 0);
        }
        return segmented;
    }
    case barcode::KitFeed::Ean128Groups: {
        std::optional<KitCall> segmented = segmentedCall(
            objects::prepareEan128Data(content, separatorChar, messages), kitType);
        if (segmented) {
            // Here the caption is the whole content, ignoring DatenLaenge, while the data is the
            // grouped and segmented form.
            segmented->caption = content;
            segmented->captionLength = static_cast<int>(content.size());
        }
        return segmented;
    }
    case barcode::KitFeed::Gs1Groups:
        // GS1 groups are passed unsegmented; prepareEan128Data runs on every preparation, so
        // drawing and barcodeDataFault can each report to messages.
        call.data = objects::prepareEan128Data(content, separatorChar, messages);
        call.dataLength = static_cast<int>(call.data.size());
        call.caption = content;
        call.captionLength = static_cast<int>(content.size());
        return call;
    }
    // Reached only for a feed value outside the enumerators handled above.
    return std::nullopt;
}

barcode::UniqueBar kitSymbolOf(const KitCall& call) {
    // The created kit symbol is owned by the returned UniqueBar.
    barcode::UniqueBar bar(barcode::BarCreate(call.type, 256));
    barcode::BarSetData(bar.get(), call.data, call.dataLength, call.caption, call.captionLength);
    // Only the main-and-add-on feed sets hasAddOn.
    if (call.hasAddOn) barcode::BarSetAddOnData(bar.get(), call.addOn, call.addOnLength);
    barcode::BarSetSymbolOptions(bar.get(), call.symbolOptions);
    return bar;
}

std::string barcodeDataFault(const document::BarcodeObject& barcodeObject,
                             std::int32_t separatorChar, base::MessagePort& messages) {
    const std::optional<KitCall> call = prepareKitCall(barcodeObject, separatorChar, messages);
    if (!call) return {};
    // The symbol is a temporary; its fault text is copied into the returned string before the
    // symbol is destroyed.
    return std::string(barcode::BarDataFault(kitSymbolOf(*call).get()));
}

std::uint32_t kitDrawOptions(std::int32_t klarschrift, bool onWindow, bool measuring) {
    std::uint32_t options = 0;
    // Klarschrift values other than 0, 1 and 2 set no readable-text flag.
    switch (klarschrift) {
    case 0: options = barcode::kReadableNone; break;
    case 1: options = barcode::kReadableAbove; break;
    case 2: options = barcode::kReadableBelow; break;
    default: break;
    }
    // Measuring returns before onWindow is looked at, so the screen-display flag never goes with
    // measure-only.
    if (measuring) return options | barcode::kMeasureOnly;
    if (onWindow) options |= barcode::kScreenDisplay;
    return options;
}

}  // namespace labrix::render
