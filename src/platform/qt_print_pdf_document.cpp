#include "platform/qt_print_pdf_document.h"

#include <QPageLayout>

#include "print/printer_port.h"

namespace labrix::platform {

PdfPrintDocument::PdfPrintDocument(SpoolFile& file, const QPageSize& pageSize, int pixelsPerInch,
                                   const QString& title)
    : file_(file) {
    if (!output_.open(file.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        throw print::PrinterError("cannot write " + file.path().string());
    writer_ = std::make_unique<QPdfWriter>(&output_);
    writer_->setResolution(pixelsPerInch);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Labrix"));
    writer_->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
    if (!painter_.begin(writer_.get()))
        throw print::PrinterError("cannot draw into " + file.path().string());
    canvas_ = std::make_unique<QtCanvas>(painter_, pixelsPerInch, pixelsPerInch);
}

void PdfPrintDocument::newPage() {
    if (!writer_->newPage()) throw print::PrinterError("cannot add a page to the document");
}

void PdfPrintDocument::finish() {
    const bool ended = painter_.end();
    output_.close();
    if (!ended || output_.error() != QFileDevice::NoError)
        throw print::PrinterError("cannot write " + file_.path().string());
    file_.complete();
}

}  // namespace labrix::platform
