#pragma once

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

#include "platform/qt_canvas.h"
#include "platform/qt_print_spool_file.h"

namespace labrix::platform {

// One printer document drawn into a PDF file: pages of one size, device pixels at one
// resolution with the origin at the top-left corner of the page, no margins.
class PdfPrintDocument {
public:
    // Throws print::PrinterError when the file cannot be opened for drawing.
    PdfPrintDocument(SpoolFile& file, const QPageSize& pageSize, int pixelsPerInch,
                     const QString& title);

    render::Canvas& canvas() { return *canvas_; }
    // Throws print::PrinterError.
    void newPage();
    // Ends the last page and completes the file; throws print::PrinterError.
    void finish();

private:
    SpoolFile& file_;
    QFile output_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace labrix::platform
