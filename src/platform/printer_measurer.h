#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

#include "base/message_port.h"
#include "platform/qt_canvas.h"
#include "render/object_measurer.h"

namespace labrix::platform {

// Measures texts and barcodes with the fonts of a page at a printer's resolution, as a label
// window does against its printer, without opening the printer.
class PrinterMeasurer {
public:
    PrinterMeasurer(int pixelsPerInch, base::MessagePort& messages);
    PrinterMeasurer(const PrinterMeasurer&) = delete;
    PrinterMeasurer& operator=(const PrinterMeasurer&) = delete;

    render::RendererMeasurer& measurer() { return *measurer_; }
    render::Canvas& canvas() { return *canvas_; }

private:
    QImage page_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
    std::unique_ptr<render::RendererMeasurer> measurer_;
};

}  // namespace labrix::platform
