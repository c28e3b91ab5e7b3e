#include "platform/qt_print_pdf_document.h"

#include <stdexcept>

#include "print/printer_port.h"

namespace labrix::platform {

namespace {

double pointsOf(qreal millimetres) { return millimetres * 72.0 / 25.4; }

}  // namespace

PdfPrintDocument::PdfPrintDocument(SpoolFile& file, const QPageSize& pageSize, int pixelsPerInch,
                                   const QString& title)
    : file_(file),
      document_([&file](std::string_view bytes) { file.write(bytes); },
                pointsOf(pageSize.size(QPageSize::Millimeter).width()),
                pointsOf(pageSize.size(QPageSize::Millimeter).height()), title.toStdString(),
                "Labrix"),
      canvas_(document_, pixelsPerInch, pointsOf(pageSize.size(QPageSize::Millimeter).height())) {
    canvas_.beginPage();
}

void PdfPrintDocument::newPage() {
    document_.newPage();
    canvas_.beginPage();
}

void PdfPrintDocument::finish() {
    try {
        document_.finish();
    } catch (const pdf::FontSubsetError& error) {
        throw print::PrinterError(std::string("cannot embed a font: ") + error.what());
    }
    file_.complete();
}

}  // namespace labrix::platform
