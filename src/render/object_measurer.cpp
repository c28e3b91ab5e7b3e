/*
 * Measures text and barcode objects by running drawObject in Measure mode against the printer
 * canvas, then converting the pixel results back to millimetres. Each call builds its own window
 * view and placement that is not on a page, so measurements use window positions rather than page
 * offsets or print turns.
 */
#include "render/object_measurer.h"

#include <utility>

#include "render/drawing_positions.h"
#include "render/object_renderer.h"
#include "render/units.h"

namespace labrix::render {

using document::ObjectKind;

variables::MeasuredSize RendererMeasurer::measureText(document::LabelDocument& document,
                                                      std::int32_t index,
                                                      std::int32_t pixelsPerInch) {
    WindowView view;
    // The placement's resolution is the one asked for, so the text block comes back in those
    // pixels.
    DrawTarget target{printer_, view, messages_, {.pixelsPerInch = pixelsPerInch}};
    DrawRequest request;
    request.mode = DrawMode::Measure;
    const Size block =
        drawObject(document, document::ObjectRef{ObjectKind::Text, {}, index}, request, target)
            .textBlock;
    // Converted back at the same resolution, so the caller's millimetres do not depend on the
    // resolution chosen.
    return {pixelsToMm(block.cx, pixelsPerInch), pixelsToMm(block.cy, pixelsPerInch)};
}

variables::MeasuredSize RendererMeasurer::measureBarcode(document::LabelDocument& document,
                                                         std::int32_t index, double boxWidth,
                                                         double boxHeight) {
    // Both axes use the horizontal resolution.
    const std::int32_t printerResolution = printer_.pixelsPerInchX();
    // A turned barcode is measured across its length, so its box is given turned.
    const bool across = quarterTurnsOf(document.barcode(index).layout.Drehrichtung) % 2 == 1;
    // With turn 1 or 3, an unturned box of 30×10 mm is handed to the kit as 10×30.
    if (across) std::swap(boxWidth, boxHeight);
    DrawRequest request;
    request.mode = DrawMode::Measure;
    request.barcodeBox = {0, 0, mmToWholePixels(boxWidth, printerResolution),
                          mmToWholePixels(boxHeight, printerResolution)};
    WindowView view;
    DrawTarget target{printer_, view, messages_, {.pixelsPerInch = printerResolution}};
    const Rect measured =
        drawObject(document, document::ObjectRef{ObjectKind::Barcode, {}, index}, request, target)
            .barcodeRect.normalized();
    variables::MeasuredSize size{pixelsToMm(measured.width(), printerResolution),
                                 pixelsToMm(measured.height(), printerResolution)};
    // Swapped back, so the caller always gets the unturned width and height.
    if (across) std::swap(size.width, size.height);
    return size;
}

}  // namespace labrix::render
