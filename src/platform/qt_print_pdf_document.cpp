/*
 * Wraps a PDF page document that streams its bytes into a spool file, together with a canvas that
 * draws into it. The constructor opens the first page and newPage opens each further one.
 * endDrawing drops the canvas. finish then completes the PDF, turns a font embedding failure into
 * a printer error, and only after that marks the spool file complete.
 */
#include "platform/qt_print_pdf_document.h"

#include <stdexcept>

#include "print/printer_port.h"

namespace labrix::platform {

namespace {

// Exact to the millimetre's fraction: QPageSize's own point sizes are rounded to whole points.
QSizeF pointsOf(const QPageSize& pageSize) {
    // There are 72 points to the inch and 25.4 mm to the inch; for example 210 mm gives about
    // 595.28 points.
    return pageSize.size(QPageSize::Millimeter) * (72.0 / 25.4);
}

}  // namespace

PdfPrintDocument::PdfPrintDocument(SpoolFile& file, const QPageSize& pageSize, int pixelsPerInch,
                                   const QString& title)
    : file_(file),
      document_([&file](std::string_view bytes) { file.write(bytes); }, pointsOf(pageSize).width(),
                pointsOf(pageSize).height(), title.toStdString(), "Labrix") {
    canvas_.emplace(document_, pixelsPerInch, pointsOf(pageSize).height());
    canvas_->beginPage();
}

void PdfPrintDocument::newPage() {
    document_.newPage();
    canvas_->beginPage();
}

void PdfPrintDocument::finish() {
    try {
        document_.finish();
    } catch (const pdf::FontSubsetError& error) {
        throw print::PrinterError(std::string("cannot embed a font: ") + error.what());
    }
    // Reached only when finishing did not throw, so a failed PDF never becomes a completed file.
    file_.complete();
}

}  // namespace labrix::platform
