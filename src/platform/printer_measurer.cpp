/*
 * Draws a Qt canvas on a one-pixel image tagged with a printer's resolution, so the measurer gets
 * font metrics at that resolution without opening a printer.
 */
#include "platform/printer_measurer.h"

#include <cmath>

namespace labrix::platform {

namespace {

constexpr double kInchesPerMetre = 100.0 / 2.54;

QImage pageAt(int pixelsPerInch) {
    QImage page(1, 1, QImage::Format_RGB32);
    // Qt keeps resolution per metre: 300 pixels per inch times 100 / 2.54 is 11811.02, rounded to
    // 11811.
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch * kInchesPerMetre));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

}  // namespace

PrinterMeasurer::PrinterMeasurer(int pixelsPerInch, base::MessagePort& messages)
    : page_(pageAt(pixelsPerInch)),
      painter_(&page_),
      canvas_(std::make_unique<QtCanvas>(painter_, pixelsPerInch, pixelsPerInch)),
      measurer_(std::make_unique<render::RendererMeasurer>(*canvas_, messages)) {}

}  // namespace labrix::platform
