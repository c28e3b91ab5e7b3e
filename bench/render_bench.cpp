// Painting a 200-object label (texts, barcodes, pictures, shapes) on a QImage: the window's
// paint at 100 % zoom (120 dpi) and the printer's drawing at 600 dpi. Reports ms per paint.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench_labels.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/object_renderer.h"
#include "render/screen_mapping.h"
#include "render/sheet_painter.h"
#include "render/units.h"

namespace {

using namespace labrix;
using bench::NoMessages;
using bench::twoHundredObjects;

// Each iteration opens a fresh QPainter on the same 1000 by 1350 image and paints the whole sheet
// at 120 dpi in both directions; the image is never cleared, so every pass paints over the
// previous one.
void WindowPaintAt100Percent(benchmark::State& state) {
    platform::ensureGuiApplication();
    document::LabelDocument label = twoHundredObjects();
    QImage image(1000, 1350, QImage::Format_RGB32);
    NoMessages messages;
    render::WindowView view;
    view.scrollX = view.scrollY = render::initialScrollPosition(120);  // the page in view
    for (auto _ : state) {
        // The painter lives for one iteration only, so ending it is part of each timed paint.
        QPainter painter(&image);
        platform::QtCanvas canvas(painter, 120, 120);
        render::DrawTarget target{canvas, view, messages};
        render::paintSheet(label, target, {{1000, 1350}, false, 0, {}});
    }
}
BENCHMARK(WindowPaintAt100Percent)->Unit(benchmark::kMillisecond);

void PrinterPageAt600Dpi(benchmark::State& state) {
    platform::ensureGuiApplication();
    document::LabelDocument label = twoHundredObjects();
    // At 600 dpi the 200 by 280 mm page is about 4724 by 6614 pixels, some 31 million in all.
    QImage image(render::mmToWholePixels(200.0, 600), render::mmToWholePixels(280.0, 600),
                 QImage::Format_RGB32);
    NoMessages messages;
    render::WindowView view;
    for (auto _ : state) {
        // Clearing to white happens inside the timed loop, so each measured paint starts from a
        // blank page.
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::QtCanvas canvas(painter, 600, 600);
        render::DrawTarget target{canvas, view, messages, {.onPage = true, .pixelsPerInch = 600}};
        // Objects are drawn one by one in the document's order, not through paintSheet.
        for (const document::ObjectRef ref : label.order)
            render::drawObject(label, ref, {}, target);
    }
}
BENCHMARK(PrinterPageAt600Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
