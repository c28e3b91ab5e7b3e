#include "editing/object_sizers.h"

#include <algorithm>
#include <utility>

#include "render/drawing_positions.h"
#include "render/frame_alignment.h"
#include "render/object_renderer.h"
#include "render/units.h"

namespace labrix::editing {

using document::ObjectKind;
using render::Rect;
using render::Size;

namespace {

bool isAcross(std::int32_t storedTurn) {
    return render::quarterTurnsOf(storedTurn) % 2 == 1;
}

// A pixel length at one resolution in pixels of another, truncated.
std::int32_t rescaled(std::int32_t pixels, std::int32_t to, std::int32_t from) {
    return static_cast<std::int32_t>(std::int64_t{pixels} * to / from);
}

// The box takes the text's block size and a font size at which its lines fill the box's
// height, so resizing a text scales its characters.
Size sizeText(document::LabelDocument& document, std::int32_t index, Rect rect,
              const SizerContext& context) {
    document::TEXTZEILE& layout = document.text(index).layout;
    Size box{rect.width(), rect.height()};
    if (isAcross(layout.Drehrichtung)) std::swap(box.cx, box.cy);
    const std::int32_t resolution = context.windowPixelsPerInch;
    layout.TextBreite = render::pixelsToMm(box.cx, resolution);
    layout.TextHoehe = render::pixelsToMm(box.cy, resolution);
    layout.SchriftGroesse = render::fillSize(layout, layout.TextHoehe);
    return {rect.width(), rect.height()};
}

// The barcode is fitted into the rectangle at the printer's resolution, where its bars are
// whole printer pixels. The rectangle and the measured size are as the window shows them; the
// record keeps the unturned size, one millimetre larger each way.
Size sizeBarcode(document::LabelDocument& document, std::int32_t index, Rect rect,
                 const SizerContext& context) {
    const std::int32_t window = context.windowPixelsPerInch;
    const std::int32_t printer = context.printer.pixelsPerInchX();
    render::DrawRequest request;
    request.mode = render::DrawMode::Measure;
    request.barcodeBox = {0, 0, rescaled(rect.width(), printer, window),
                          rescaled(rect.height(), printer, window)};
    render::WindowView view;
    render::DrawTarget target{context.printer, view, context.messages, {.pixelsPerInch = printer}};
    const Rect measured =
        render::drawObject(document, {ObjectKind::Barcode, {}, index}, request, target)
            .barcodeRect.normalized();
    const Size size{std::max(rescaled(measured.width(), window, printer), 1),
                    std::max(rescaled(measured.height(), window, printer), 1)};

    document::BARZEILE& layout = document.barcode(index).layout;
    double width = render::pixelsToMm(size.cx, window) + 1.0;
    double height = render::pixelsToMm(size.cy, window) + 1.0;
    if (isAcross(layout.Drehrichtung)) std::swap(width, height);
    layout.BarBreite = width;
    layout.BarHoehe = height;
    return size;
}

}  // namespace

bool hasSizer(const document::LabelDocument& document, document::ObjectRef ref) {
    switch (ref.kind) {
        case ObjectKind::Text: return true;
        case ObjectKind::Barcode: return document.barcode(ref.index).layout.Darstellung == 0;
        default: return false;
    }
}

std::optional<Size> runSizer(document::LabelDocument& document, document::ObjectRef ref, Rect rect,
                             const SizerContext& context) {
    if (rect.width() <= 0 || rect.height() <= 0 || !hasSizer(document, ref)) return std::nullopt;
    return ref.kind == ObjectKind::Text ? sizeText(document, ref.index, rect, context)
                                        : sizeBarcode(document, ref.index, rect, context);
}

void refitTextWidth(document::LabelDocument& document, std::int32_t index,
                    const SizerContext& context) {
    render::DrawRequest request;
    request.fitWidth = true;
    render::WindowView view;
    render::DrawTarget target{
        context.printer, view, context.messages, {.pixelsPerInch = context.windowPixelsPerInch}};
    render::drawObject(document, {ObjectKind::Text, {}, index}, request, target);
}

}  // namespace labrix::editing
