#include "render/object_measurer.h"

#include <utility>

#include "render/drawing_positions.h"
#include "render/object_renderer.h"
#include "render/units.h"

namespace labrix::render {

variables::MeasuredSize RendererMeasurer::measureText(document::LabelDocument& document,
                                                      std::int32_t index) {
    WindowView view;
    DrawTarget target{printer_, view, messages_};
    DrawObject(document, document::ObjectRef{'T', {}, index}, DrawMode::Measure, target);
    return {PixelsToMm(document.measuredSize[0], document.pixelsPerInch),
            PixelsToMm(document.measuredSize[1], document.pixelsPerInch)};
}

variables::MeasuredSize RendererMeasurer::measureBarcode(document::LabelDocument& document,
                                                         std::int32_t index, double boxWidth,
                                                         double boxHeight) {
    const std::int32_t printerResolution = printer_.pixelsPerInchX();
    const std::int32_t windowResolution = document.pixelsPerInch;
    // A turned barcode is measured across its length, so its box is given turned.
    const bool across = QuarterTurnsOf(document.barcode(index).layout.Drehrichtung) % 2 == 1;
    if (across) std::swap(boxWidth, boxHeight);
    document.pixelsPerInch = printerResolution;
    document.barcodeRect = {0, 0, MmToWholePixels(boxWidth, printerResolution),
                            MmToWholePixels(boxHeight, printerResolution)};
    WindowView view;
    DrawTarget target{printer_, view, messages_};
    try {
        DrawObject(document, document::ObjectRef{'B', {}, index}, DrawMode::Measure, target);
    } catch (...) {
        document.pixelsPerInch = windowResolution;
        throw;
    }
    document.pixelsPerInch = windowResolution;
    const Rect measured = Rect{document.barcodeRect[0], document.barcodeRect[1],
                               document.barcodeRect[2], document.barcodeRect[3]}
                              .normalized();
    variables::MeasuredSize size{PixelsToMm(measured.width(), printerResolution),
                                 PixelsToMm(measured.height(), printerResolution)};
    if (across) std::swap(size.width, size.height);
    return size;
}

}  // namespace labrix::render
