/*
 * Builds the print window used without a display. A one-pixel page set to the printer's resolution
 * serves only to measure text, and the database window is made on first request. Members are built
 * in declaration order: messages, drawing, page, painter, canvas and measurer all exist before
 * window_, which refers to them, and drivers_ before the source that uses it.
 */
#include "cli/headless_print_window.h"

#include <cmath>

#include "datasource/standard_drivers.h"

namespace labrix::cli {

namespace {

// 100 cm per metre divided by 2.54 cm per inch, about 39.37 inches per metre.
constexpr double kInchesPerMetre = 100.0 / 2.54;

QImage pageAt(int pixelsPerInch) {
    QImage page(1, 1, QImage::Format_RGB32);
    // QImage keeps resolution in dots per metre: 600 dpi × 39.37 rounds to 23622. Fonts then
    // measure as they do on the printer.
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch * kInchesPerMetre));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

}  // namespace

HeadlessPrintWindow::HeadlessPrintWindow(document::LabelDocument& document,
                                         print::PrinterPort& printer, std::string caption,
                                         std::filesystem::path globalDirectory)
    : caption_(std::move(caption)),
      measuringPage_(pageAt(printer.pixelsPerInchX())),
      measuringPainter_(&measuringPage_),
      measuringCanvas_(std::make_unique<platform::QtCanvas>(
          measuringPainter_, printer.pixelsPerInchX(), printer.pixelsPerInchX())),
      measurer_(std::make_unique<render::RendererMeasurer>(*measuringCanvas_, messages_)),
      window_{document, printer, drawing_, *this, messages_,
              variables::EvaluationContext{*measurer_, *this, std::move(globalDirectory)},
              tally_},
      drivers_(datasource::standardDrivers()) {}

print::DatabaseWindow& HeadlessPrintWindow::databaseWindow() {
    // The data source is opened from the label's link once, on first use; later calls return the
    // same window.
    if (!databaseWindow_) {
        source_ = std::make_unique<datasource::LinkedSource>(drivers_);
        source_->openLink(window_.document.databaseLink);
        databaseWindow_ = std::make_unique<print::DatabaseWindow>(
            print::DatabaseWindow{window_, *source_, *this, *this, *this, choice_});
    }
    return *databaseWindow_;
}

}  // namespace labrix::cli
