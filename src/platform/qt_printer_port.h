#pragma once

#include <QPageSize>
#include <QPrinterInfo>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt_print_papers.h"
#include "print/printer_port.h"

namespace labrix::platform {

class PdfPrintDocument;
class PageJournal;
class SpoolFile;

// The printers of this computer: every CUPS queue, and after them the built-in PDF printer that
// always exists, so the program never lacks a printer. The PDF printer writes each printer
// document as one file "<title>_<number>.pdf" into its directory, which appears only once the
// file is complete; an existing file is never replaced. A CUPS document is written to a spool
// file and handed to the queue only when it ends, so an aborted document never reaches the
// queue. Needs a QGuiApplication (for the fonts).
class QtPrinterPort final : public print::PrinterPort {
public:
    // Device name of the built-in printer; no CUPS queue can be called so (no spaces there).
    static constexpr std::string_view kPdfPrinterName = "Labrix PDF";
    static constexpr std::string_view kPdfPrinterDriver = "Labrix PDF";
    static constexpr std::string_view kPdfPrinterPort = "PDF:";
    static constexpr std::string_view kCupsDriver = "CUPS";
    static constexpr int kPdfPrinterResolution = 600;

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
    bool inDocument() const override { return document_ != nullptr; }
    render::Canvas& canvas() override;

    std::optional<std::vector<format::Paper>> papers(std::string_view device,
                                                     std::string_view port) override;

    const std::filesystem::path& pdfDirectory() const { return pdfDirectory_; }

private:
    struct Installed {
        print::PrinterName name;
        QPrinterInfo queue;  // null for the PDF printer
        std::vector<ListedPaper> papers;
        QPageSize defaultPaper;
        int resolution = kPdfPrinterResolution;
    };
    // The device mode behind one handle; each installed device has one.
    struct ModeSlot {
        std::int32_t handle = 0;
        print::DeviceMode mode;
    };
    struct OpenDocument;

    void readPrinters();
    const Installed& selectedPrinter() const;
    ModeSlot& slotOf(const Installed& printer);
    QPageSize pageSize() const;
    void deliver(OpenDocument& document);

    std::filesystem::path pdfDirectory_;
    std::vector<Installed> installed_;
    int selected_ = -1;
    std::map<std::string, ModeSlot> modes_;  // by device name
    std::int32_t lastHandle_ = 0;
    unsigned nextFileNumber_ = 1;
    std::unique_ptr<OpenDocument> document_;
};

}  // namespace labrix::platform
