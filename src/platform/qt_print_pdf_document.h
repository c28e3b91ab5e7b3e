#pragma once

#include <QPageSize>
#include <QString>

#include <optional>

#include "pdf/page_document.h"
#include "platform/pdf_canvas.h"
#include "platform/qt_print_spool_file.h"

namespace labrix::platform {

// One printer document drawn into a PDF file: pages of one size, device pixels at one
// resolution with the origin at the top-left corner of the page, no margins. Pages go to the
// file as they are finished. Drawing ends on the thread that drew; what follows (the last page,
// the fonts and the rest of the file) may run on another.
class PdfPrintDocument {
public:
    PdfPrintDocument(SpoolFile& file, const QPageSize& pageSize, int pixelsPerInch,
                     const QString& title);

    // Only while drawing.
    render::Canvas& canvas() { return *canvas_; }
    // Throws print::PrinterError.
    void newPage();
    // Drops the canvas with the fonts of the drawing thread it holds; nothing of the document
    // is shared with that thread afterwards.
    void endDrawing() { canvas_.reset(); }
    // After endDrawing: ends the last page and completes the file; throws print::PrinterError.
    void finish();

private:
    SpoolFile& file_;
    pdf::PageDocument document_;
    std::optional<PdfCanvas> canvas_;
};

}  // namespace labrix::platform
