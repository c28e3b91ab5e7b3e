#include "barcode/kit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "barcode/kit_types.h"
#include "barcode/quarter_turn.h"
#include "barcode/symbol_painter.h"

namespace labrix::barcode {

struct KitSymbol {
    KitType type;
    std::string data;
    std::string caption;
    std::string addOn;
    std::optional<render::Rect> lastRect;
};

namespace {

std::string_view firstCharacters(std::string_view text, int length) {
    return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

Readable readableOf(std::uint32_t options) {
    if (options & kReadableBelow) return Readable::Below;
    if (options & kReadableAbove) return Readable::Above;
    return Readable::None;
}

}  // namespace

BarHandle BarCreate(int type, std::uint32_t /*options*/) {
    if (!isKitType(type)) return nullptr;
    return new KitSymbol{static_cast<KitType>(type), {}, {}, {}, std::nullopt};
}

void BarDestroy(BarHandle handle) { delete handle; }

void BarSetData(BarHandle handle, std::string_view data, int length, std::string_view caption,
                int captionLength) {
    if (!handle) return;
    handle->data = firstCharacters(data, length);
    handle->caption = firstCharacters(caption, captionLength);
}

void BarSetAddOnData(BarHandle handle, std::string_view addOn, int length) {
    if (!handle) return;
    handle->addOn = firstCharacters(addOn, length);
}

void BarDraw(BarHandle handle, render::Canvas& canvas, const render::Rect& rect, int angle,
             std::uint32_t options) {
    if (!handle) return;
    handle->lastRect.reset();
    const bool measureOnly = (options & kMeasureOnly) != 0;
    const render::Mapping mapping = canvas.mapping();
    const render::Rect deviceRect = mapping.toDevice(rect).normalized();

    const std::optional<Symbol> symbol =
        encodeKitType(handle->type, handle->data, handle->addOn, handle->caption);
    if (!symbol) {
        if ((options & kScreenDisplay) && !measureOnly) paintFaultBox(canvas, deviceRect);
        return;
    }

    const QuarterTurn turn(deviceRect, QuarterTurn::quartersOf(angle));
    const std::int64_t modules = symbol->totalModules();
    const std::int64_t modulePixels = std::max<std::int64_t>(1, turn.length() / modules);
    if (modules * modulePixels > std::numeric_limits<std::int32_t>::max() / 2) return;
    const auto length = static_cast<int>(modules * modulePixels);
    handle->lastRect =
        mapping.toLogical(turn.place(FrameBox{0, length, 0, turn.breadth()})).normalized();
    if (measureOnly) return;

    const Readable readable = readableOf(options);
    const int fontHeight =
        readable == Readable::None ? 0 : mapping.heightToDevice(canvas.font().height);
    paintSymbol(canvas, *symbol, turn, static_cast<int>(modulePixels), readable, fontHeight);
}

void BarDrawEx(BarHandle handle, render::Canvas& canvas, const render::Rect& rect, int angle,
               std::uint32_t options) {
    BarDraw(handle, canvas, rect, angle, options);
}

std::optional<int> BarSymbolLength(BarHandle handle, int modulePixels) {
    if (!handle) return std::nullopt;
    const std::optional<Symbol> symbol =
        encodeKitType(handle->type, handle->data, handle->addOn, handle->caption);
    if (!symbol) return std::nullopt;
    return symbol->totalModules() * modulePixels;
}

bool BarGetRect(BarHandle handle, render::Rect& rect) {
    if (!handle || !handle->lastRect) return false;
    rect = *handle->lastRect;
    return true;
}

}  // namespace labrix::barcode
