// The designer's label window with the 200-object label at 100 % zoom: its full paint, one
// step of dragging an object (the gesture and the repaint of the area the outline left and
// entered) and opening the label's file into a window painted once. Reports ms per case.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/clock.h"
#include "bench_labels.h"
#include "datasource/standard_drivers.h"
#include "document/label_file.h"
#include "platform/qt_printer_port.h"
#include "render/object_rect.h"
#include "render/screen_mapping.h"
#include "render/units.h"
#include "session/label_loading.h"
#include "ui/label_canvas.h"
#include "ui/label_window.h"

namespace {

using namespace labrix;
namespace fs = std::filesystem;

// The canvas of the window shows the whole page at 100 %.
constexpr QSize kCanvasSize(1000, 1350);

fs::path makeTemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "labrix-designer-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
    return pattern;
}

// What the main window holds for its label windows, and the label's file.
class Designer {
public:
    Designer()
        : directory_(makeTemporaryDirectory()),
          printers_(directory_ / "pdf"),
          drivers_(datasource::standardDrivers()),
          context_{printers_, session::SessionSettings{directory_, 102}, drivers_, directory_},
          file_(directory_ / "zweihundert.etk") {
        document::LabelDocument label = bench::twoHundredObjects();
        label.pixelsPerInch = render::restingPixelsPerInch(100);
        label.scrollX = label.scrollY = render::initialScrollPosition(label.pixelsPerInch);
        if (!document::saveLabel(label, file_, messages_))
            throw std::runtime_error("cannot write " + file_.string());
    }
    ~Designer() {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    document::LabelDocument load() {
        return session::loadLabelFile(file_, context_.settings, messages_, clock_).document;
    }
    // A window of the loaded label whose canvas has the benchmark's size.
    std::unique_ptr<ui::LabelWindow> openWindow() {
        auto window = std::make_unique<ui::LabelWindow>(context_, load(), nullptr);
        window->resize(kCanvasSize + QSize(24, 24));
        window->ensurePolished();
        window->layout()->activate();
        window->resize(window->size() + kCanvasSize - window->canvas().size());
        window->layout()->activate();
        return window;
    }

private:
    fs::path directory_;
    platform::QtPrinterPort printers_;
    datasource::DriverRegistry drivers_;
    ui::DesignerContext context_;
    fs::path file_;
    bench::NoMessages messages_;
    base::SystemClock clock_;
};

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The pixels of the paints a widget received, for the report.
class PaintedArea final : public QObject {
public:
    long long pixels = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect rect = static_cast<QPaintEvent*>(event)->rect();
            pixels += static_cast<long long>(rect.width()) * rect.height();
            ++paints;
        }
        return false;
    }
};

void WindowPaintAt100Percent(benchmark::State& state) {
    Designer designer;
    const std::unique_ptr<ui::LabelWindow> window = designer.openWindow();
    ui::LabelCanvas& canvas = window->canvas();
    QImage image(canvas.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.invalidate();
        canvas.render(&image);
    }
    state.counters["width"] = canvas.width();
    state.counters["height"] = canvas.height();
}
BENCHMARK(WindowPaintAt100Percent)->Unit(benchmark::kMillisecond);

// A barcode in the middle of the page dragged to and fro by a few pixels; each step
// is a mouse move and the paint it asks for.
void DragStep(benchmark::State& state) {
    Designer designer;
    const std::unique_ptr<ui::LabelWindow> window = designer.openWindow();
    window->show();
    QCoreApplication::processEvents();
    ui::LabelCanvas& canvas = window->canvas();
    document::LabelDocument& label = window->document();
    const document::ObjectRef dragged = label.order[101];
    window->selectObjects({label.idOf(dragged)});
    const QPoint grab =
        canvas.toWindow(render::objectRect(label, dragged, window->pixelsPerInch())).center();
    sendMouse(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();  // the picture without the lifted object

    PaintedArea painted;
    canvas.installEventFilter(&painted);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = grab + QPoint(step % 8, (step % 8) / 2);
        ++step;
        sendMouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    canvas.removeEventFilter(&painted);
    sendMouse(canvas, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    if (painted.paints > 0) state.counters["px_per_paint"] = double(painted.pixels) / painted.paints;
    state.counters["paints_per_step"] = double(painted.paints) / std::max(step, 1);
}
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);

// Reading the file, making its window and painting it once; closing it is not counted.
void OpenAndPaint(benchmark::State& state) {
    Designer designer;
    for (auto _ : state) {
        std::unique_ptr<ui::LabelWindow> window = designer.openWindow();
        const QPixmap painted = window->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
