#pragma once

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/stream_messages.h"
#include "datasource/linked_source.h"
#include "platform/qt_canvas.h"
#include "print/database_window.h"
#include "print/renderer_drawing.h"
#include "render/object_measurer.h"

namespace labrix::cli {

// A label window without a display, as printing needs one: objects are drawn by the renderer,
// messages go to stderr, nothing is repainted, there is no timer, and nobody answers a dialog
// (the headless print never opens one).
class HeadlessPrintWindow final : private print::WindowPort,
                                  private print::AutoPrintTimer,
                                  private print::PrintDialogPort,
                                  private print::RecordBrowserWindow,
                                  private variables::ObjectRepaint {
public:
    // Texts are measured with the fonts of a page at the printer's resolution.
    HeadlessPrintWindow(document::LabelDocument& document, print::PrinterPort& printer,
                        std::string caption, std::filesystem::path globalDirectory);

    print::PrintWindow& printWindow() { return window_; }
    // What the prints of this window asked for and printed; the caller clears it between runs.
    print::PrintTally& tally() { return tally_; }
    // The window with the label's data source opened as the designer opens it on load.
    print::DatabaseWindow& databaseWindow();

private:
    std::string caption() const override { return caption_; }
    void repaint() override {}
    void clearSelection() override {}
    bool isRunning() const override { return false; }
    void start() override {}
    void stop() override {}
    std::optional<print::PrintDialogAnswer> ask(const print::PrintDialogRequest&,
                                                format::SheetFormat&) override {
        return std::nullopt;
    }
    bool show(datasource::RecordBrowser&) override { return false; }
    void repaint(document::ObjectRef, const document::Geometry&) override {}

    std::string caption_;
    StreamMessages messages_;
    print::RendererDrawing drawing_{messages_};
    QImage measuringPage_;
    QPainter measuringPainter_;
    std::unique_ptr<platform::QtCanvas> measuringCanvas_;
    std::unique_ptr<render::RendererMeasurer> measurer_;
    print::PrintTally tally_;
    print::PrintWindow window_;
    datasource::DriverRegistry drivers_;
    std::unique_ptr<datasource::LinkedSource> source_;
    print::RecordChoice choice_;
    std::unique_ptr<print::DatabaseWindow> databaseWindow_;
};

}  // namespace labrix::cli
