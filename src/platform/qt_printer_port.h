#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_worker.h"
#include "platform/printers/cups_queues.h"
#include "platform/printers/pdf_directory_printer.h"
#include "print/printer_port.h"

namespace labrix::platform {

class PdfPrintDocument;
class PageJournal;

// The printers of this computer: every CUPS queue, and after them the built-in PDF printer that
// always exists. Each document is drawn into a PDF file that its printer gets only when the
// document ends, so an aborted document never reaches a printer. An ended document is finished
// (its last page, fonts and file) and handed to its printer on a writer thread of the print,
// in order, while the next one is drawn. Needs a QGuiApplication (for the fonts).
class QtPrinterPort final : public print::PrinterPort {
public:
    static constexpr std::string_view kPdfPrinterName = PdfDirectoryPrinter::kName;

    // pdfDirectory is created when the first file is written into it.
    explicit QtPrinterPort(std::filesystem::path pdfDirectory);
    ~QtPrinterPort() override;

    std::vector<print::PrinterName> printers() override;
    int selectedIndex() const override { return selected_; }
    void selectIndex(int index) override;
    int defaultIndex() const override;

    document::PrinterIdentity printer() const override;
    void setPrinter(const document::PrinterIdentity& printer) override;

    print::DeviceMode deviceMode() const override;
    void setDeviceMode(const print::DeviceMode& mode) override;

    int capability(format::DeviceCapability index) const override;

    void beginDocument(std::string_view title, int copies) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() noexcept override;
    void settleDocuments() override;
    bool inDocument() const override { return document_ != nullptr; }
    render::Canvas& canvas() override;

    std::optional<std::vector<format::Paper>> papers(std::string_view device,
                                                     std::string_view port) override;

private:
    // The device mode behind one handle; each installed device has one.
    struct ModeSlot {
        std::int32_t handle = 0;
        print::DeviceMode mode;
    };
    struct OpenDocument;

    void readPrinters();
    const InstalledPrinter& selectedPrinter() const;
    ModeSlot& slotOf(const InstalledPrinter& printer);
    QPageSize pageSize() const;
    void drawCopies(OpenDocument& document);
    void handOver(OpenDocument& document);

    CupsQueues queues_;
    PdfDirectoryPrinter pdfPrinter_;
    std::vector<InstalledPrinter> installed_;
    int selected_ = -1;
    std::map<std::string, ModeSlot> modes_;  // by device name
    std::int32_t lastHandle_ = 0;
    std::unique_ptr<OpenDocument> document_;
    std::size_t documentsSinceWait_ = 0;  // handed to the writer since it was last waited for
    // One a print, from its first ended document to settleDocuments. Last: its thread ends
    // before the printers it hands documents to.
    std::unique_ptr<base::OrderedWorker> writer_;
};

}  // namespace labrix::platform
