#pragma once

#include <QPageSize>
#include <QString>

#include <memory>

#include "pdf/page_document.h"
#include "platform/pdf_canvas.h"
#include "platform/qt_print_spool_file.h"

namespace labrix::platform {

// One printer document drawn into a PDF file: pages of one size, device pixels at one
// resolution with the origin at the top-left corner of the page, no margins. Pages go to the
// file as they are finished.
class PdfPrintDocument {
public:
    PdfPrintDocument(SpoolFile& file, const QPageSize& pageSize, int pixelsPerInch,
                     const QString& title);

    render::Canvas& canvas() { return canvas_; }
    // Throws print::PrinterError.
    void newPage();
    // Ends the last page and completes the file; throws print::PrinterError.
    void finish();

private:
    SpoolFile& file_;
    pdf::PageDocument document_;
    PdfCanvas canvas_;
};

}  // namespace labrix::platform
