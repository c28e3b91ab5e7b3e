#include "render/object_rect.h"

#include <stdexcept>
#include <string>

#include "render/units.h"

namespace labrix::render {
namespace {

// Read by value: the layout records are packed to 4 bytes, so their doubles may not be bound
// to references.
ObjectBox boxOf(const document::LabelDocument& document, document::ObjectRef ref) {
    const auto box = [](const document::OBJEKTZEICHEN& o) {
        return ObjectBox{o.XPos, o.YPos, o.Breite, o.Hoehe, o.Drehrichtung};
    };
    switch (ref.kind) {
    case 'T': {
        const document::TEXTZEILE& t = document.text(ref.index).layout;
        return {t.XPos, t.YPos, t.TextBreite, t.TextHoehe, t.Drehrichtung};
    }
    case 'B': {
        const document::BARZEILE& b = document.barcode(ref.index).layout;
        return {b.XPos, b.YPos, b.BarBreite, b.BarHoehe, b.Drehrichtung};
    }
    case 'G': {
        const document::GRAFIKZEILE& g = document.graphic(ref.index).layout;
        return {g.XPos, g.YPos, g.Breite, g.Hoehe, g.Drehrichtung};
    }
    case 'O': return box(document.shape(ref.index));
    case 'F': return box(document.frame(ref.index));
    default: throw std::out_of_range(std::string("no object kind ") + ref.kind);
    }
}

}  // namespace

PixelRect ObjectRect(const ObjectBox& box, std::int32_t pixelsPerInch) {
    // Sums are formed wide so that coordinates pinned at the int32 limits cannot overflow.
    const std::int64_t l = MmToWholePixels(box.x, pixelsPerInch);
    const std::int64_t t = MmToWholePixels(box.y, pixelsPerInch);
    const std::int64_t w = MmToWholePixels(box.width, pixelsPerInch);
    const std::int64_t h = MmToWholePixels(box.height, pixelsPerInch);
    const auto rect = [](std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom) {
        return PixelRect{TruncateToInt32(left), TruncateToInt32(top), TruncateToInt32(right),
                         TruncateToInt32(bottom)};
    };
    switch (box.turn) {
    case 1: return rect(l, t - w, l + h, t);
    case 2: return rect(l - w, t - h, l, t);
    case 3: return rect(l - h, t, l, t + w);
    default: return rect(l, t, l + w, t + h);
    }
}

PixelRect ObjectRect(const document::LabelDocument& document, document::ObjectRef ref) {
    return ObjectRect(boxOf(document, ref), document.pixelsPerInch);
}

}  // namespace labrix::render
