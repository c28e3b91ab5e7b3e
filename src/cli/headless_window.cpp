#include "cli/headless_window.h"

#include <cmath>

namespace labrix::cli {

namespace {

constexpr double kInchesPerMetre = 100.0 / 2.54;

QImage pageAt(int pixelsPerInch) {
    QImage page(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch * kInchesPerMetre));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

}  // namespace

HeadlessWindow::HeadlessWindow(print::PrinterPort& printer, std::string caption)
    : printer_(printer),
      caption_(std::move(caption)),
      measuringPage_(pageAt(printer.pixelsPerInchX())),
      measuringPainter_(&measuringPage_),
      measuringCanvas_(std::make_unique<platform::QtCanvas>(
          measuringPainter_, printer.pixelsPerInchX(), printer.pixelsPerInchX())),
      measurer_(std::make_unique<render::RendererMeasurer>(*measuringCanvas_, messages_)) {}

session::SessionPorts HeadlessWindow::ports() {
    return {messages_, printer_, drawing_, *measurer_, *this, *this, *this, *this};
}

}  // namespace labrix::cli
