/*
 * Implements the printer port over the CUPS queues and the built-in PDF printer. readPrinters
 * builds the installed list and gives each device a mode slot with a handle and a default device
 * mode. It keeps the selection by device name, and the selected printer's mode and page size drive
 * capability and beginDocument. A document goes through beginDocument, then newPage and canvas
 * calls, then endDocument. endDocument draws any journaled copies, ends the drawing and submits an
 * EndedDocument to the ordered writer, which finishes the PDF and delivers it to the printer.
 * settleDocuments waits for the writer and the printers and reports a writer failure first.
 */
#include "platform/qt_printer_port.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "base/cp1252.h"
#include "platform/qt_print_page_journal.h"
#include "platform/qt_print_pdf_document.h"
#include "platform/qt_print_spool_file.h"

namespace labrix::platform {

namespace {

QString qtStringOf(std::string_view cp1252) {
    // Titles are cp1252, while Qt needs UTF-8 to build a QString.
    return QString::fromStdString(base::cp1252ToUtf8(cp1252));
}

int pixelsOf(double millimetres, int pixelsPerInch) {
    // For example 210 mm at 300 dpi is 2480.3 pixels, which rounds to 2480.
    return static_cast<int>(std::lround(millimetres * pixelsPerInch / 25.4));
}

// A document drawn to its end, owned by the writer from then on: its file, the PDF that is
// finished into it and copies of what its printer is told, nothing the drawing thread keeps.
struct EndedDocument final : base::OrderedWorker::Task {
    std::unique_ptr<SpoolFile> file;
    std::unique_ptr<PdfPrintDocument> pdf;  // writes into file
    InstalledPrinter printer;
    FinishedDocument finished;

    void run() override {
        // The PDF is finished and destroyed before delivery because it writes into file. The file
        // is handed to the printer only once nothing writes into it any more.
        pdf->finish();
        pdf.reset();
        printer.kind->deliver(printer, std::move(file), finished);
    }
};

// The writer's failure as the error the printer met, for the documents the writer lost by it.
void throwIfFailed(const std::optional<base::OrderedWorker::Failure>& failure) {
    if (!failure) return;
    try {
        // The failure is rethrown so its message can be read. An exception not derived from
        // std::exception passes on unchanged.
        std::rethrow_exception(failure->error);
    } catch (const std::exception& error) {
        throw print::LostDocumentsError(error.what(), failure->tasksLost);
    }
}

}  // namespace

// A document between begin and end: its spool file, the PDF drawn into it and, for copies its
// printer draws itself, the journal of its pages.
struct QtPrinterPort::OpenDocument {
    std::string title;
    int copies = 1;
    bool collate = false;
    QPageSize page;
    std::unique_ptr<SpoolFile> file;
    std::unique_ptr<PdfPrintDocument> pdf;
    std::unique_ptr<PageJournal> journal;

    render::Canvas& canvas() {
        // With a journal the drawing is recorded for the copies; without one it goes straight to
        // the PDF canvas.
        return journal ? static_cast<render::Canvas&>(*journal) : pdf->canvas();
    }
};

QtPrinterPort::QtPrinterPort(std::filesystem::path pdfDirectory)
    : pdfPrinter_(std::move(pdfDirectory)) {
    readPrinters();
    selected_ = defaultIndex();
}

QtPrinterPort::~QtPrinterPort() {
    // The open document is dropped before settling, so it is discarded and never delivered.
    abortDocument();
    try {
        // A destructor must not throw, so a failure found here is dropped.
        settleDocuments();
    } catch (const print::PrinterError&) {
        // A print settles its documents itself and reports such a failure.
    }
}

void QtPrinterPort::readPrinters() {
    // The device name is saved before installed_ is replaced, so the selection follows its printer
    // even when the list changes order.
    const std::string selectedDevice =
        selected_ >= 0 ? installed_[static_cast<std::size_t>(selected_)].name.device : "";
    installed_ = queues_.printers();
    for (InstalledPrinter& printer : pdfPrinter_.printers())
        installed_.push_back(std::move(printer));

    // slotOf adds slots only for new devices. Devices seen before keep their handle and device
    // mode, including devices no longer installed.
    for (const InstalledPrinter& printer : installed_) slotOf(printer);
    selected_ = -1;
    for (std::size_t i = 0; i < installed_.size(); ++i)
        if (installed_[i].name.device == selectedDevice) selected_ = static_cast<int>(i);
    if (selected_ < 0) selected_ = defaultIndex();
}

std::vector<print::PrinterName> QtPrinterPort::printers() {
    // The list is not re-read while a document is open, so the selected index stays on the printer
    // the document was begun for.
    if (!inDocument()) readPrinters();
    std::vector<print::PrinterName> names;
    for (const InstalledPrinter& printer : installed_) names.push_back(printer.name);
    return names;
}

void QtPrinterPort::selectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(installed_.size()))
        throw std::out_of_range("no printer at this position");
    selected_ = index;
}

int QtPrinterPort::defaultIndex() const {
    for (std::size_t i = 0; i < installed_.size(); ++i)
        if (installed_[i].isDefault)
            return static_cast<int>(i);
    // Without a default printer the last entry is chosen, and readPrinters appends the PDF
    // printer's entries last.
    return static_cast<int>(installed_.size()) - 1;  // the PDF printer
}

const InstalledPrinter& QtPrinterPort::selectedPrinter() const {
    return installed_.at(static_cast<std::size_t>(selected_));
}

QtPrinterPort::ModeSlot& QtPrinterPort::slotOf(const InstalledPrinter& printer) {
    // try_emplace leaves an existing slot untouched, so a handle is assigned to each device only
    // once.
    auto [slot, added] = modes_.try_emplace(printer.name.device);
    if (added) {
        // Handles count up from 1 within this port, so each device's handle differs from every
        // other's.
        slot->second.handle = ++lastHandle_;
        slot->second.mode = defaultDeviceMode(printer.defaultPaper, printer.papers);
    }
    return slot->second;
}

document::PrinterIdentity QtPrinterPort::printer() const {
    const InstalledPrinter& selected = selectedPrinter();
    return {selected.name.device, selected.name.driver, selected.name.port,
            modes_.at(selected.name.device).handle};
}

void QtPrinterPort::setPrinter(const document::PrinterIdentity& printer) {
    const auto found =
        std::find_if(installed_.begin(), installed_.end(),
                     [&](const InstalledPrinter& p) { return p.name.device == printer.device; });
    // A device that is not installed is ignored, and the selection stays as it was.
    if (found == installed_.end()) return;
    selected_ = static_cast<int>(found - installed_.begin());
    ModeSlot& slot = slotOf(*found);
    // A different handle means the identity does not match this port's mode for the device, so
    // that mode is reset to the printer's default instead of being kept.
    if (printer.deviceMode != slot.handle)
        slot.mode = defaultDeviceMode(found->defaultPaper, found->papers);
}

print::DeviceMode QtPrinterPort::deviceMode() const {
    return modes_.at(selectedPrinter().name.device).mode;
}

void QtPrinterPort::setDeviceMode(const print::DeviceMode& mode) {
    modes_.at(selectedPrinter().name.device).mode = mode;
}

QPageSize QtPrinterPort::pageSize() const {
    const InstalledPrinter& selected = selectedPrinter();
    return pageSizeOf(deviceMode(), selected.papers, selected.defaultPaper);
}

int QtPrinterPort::capability(format::DeviceCapability index) const {
    using Capability = format::DeviceCapability;
    const int dpi = selectedPrinter().resolution;
    // Every size below is taken from the selected mode's page, so landscape swaps the widths and
    // heights.
    const QSizeF mm = pageSize().size(QPageSize::Millimeter);
    switch (index) {
        case Capability::LOGPIXELSX:
        case Capability::LOGPIXELSY:
        case Capability::ASPECTX:
        case Capability::ASPECTY:
            return dpi;
        case Capability::ASPECTXY:
            // For example 300 dpi gives 424.
            return static_cast<int>(std::lround(dpi * std::sqrt(2.0)));
        case Capability::HORZRES:
        case Capability::PHYSICALWIDTH:
            // For example A4 at 300 dpi is 2480 x 3508 pixels.
            return pixelsOf(mm.width(), dpi);
        case Capability::VERTRES:
        case Capability::PHYSICALHEIGHT:
            return pixelsOf(mm.height(), dpi);
        case Capability::HORZSIZE:
            return static_cast<int>(std::lround(mm.width()));
        case Capability::VERTSIZE:
            return static_cast<int>(std::lround(mm.height()));
        case Capability::BITSPIXEL:
            return 24;
        case Capability::PLANES:
            return 1;
        case Capability::NUMCOLORS:
            return -1;  // more than a palette holds
        default:
            return 0;  // no such limit on these devices
    }
}

void QtPrinterPort::beginDocument(std::string_view title, int copies) {
    if (inDocument()) throw print::PrinterError("a printer document is already open");
    // A failure from an earlier document's writer is reported before a new document is started.
    if (writer_) throwIfFailed(writer_->takeFailure());
    const InstalledPrinter& selected = selectedPrinter();
    auto document = std::make_unique<OpenDocument>();
    document->title = std::string(title);
    // A copy count below 1 counts as one copy.
    document->copies = std::max(1, copies);
    document->collate = deviceMode().collate != 0;
    document->page = pageSize();
    document->file = std::make_unique<SpoolFile>(selected.kind->spoolDirectory(), "labrix-print");
    document->pdf = std::make_unique<PdfPrintDocument>(*document->file, document->page,
                                                       selected.resolution, qtStringOf(title));
    // A journal is kept only when the printer draws its copies itself and more than one is wanted;
    // otherwise the PDF is drawn directly.
    if (selected.kind->drawsCopies() && document->copies > 1)
        document->journal = std::make_unique<PageJournal>(document->pdf->canvas());
    document_ = std::move(document);
}

void QtPrinterPort::newPage() {
    if (!inDocument()) throw print::PrinterError("no printer document is open");
    // With a journal, pages reach the PDF only in drawCopies, so here only a new journal page is
    // started.
    if (document_->journal)
        document_->journal->startPage();
    else
        document_->pdf->newPage();
}

render::Canvas& QtPrinterPort::canvas() {
    if (!inDocument()) throw print::PrinterError("no printer document is open");
    return document_->canvas();
}

void QtPrinterPort::endDocument() {
    if (!inDocument()) throw print::PrinterError("no printer document is open");
    try {
        handOver(*document_);
    } catch (...) {
        abortDocument();
        throw;
    }
    document_.reset();
}

// A printer that draws its copies gets them in the document (collated: the whole document again
// and again; uncollated: each page its number of times); the others get the copy count.
void QtPrinterPort::drawCopies(OpenDocument& document) {
    if (!document.journal) return;
    PageJournal& journal = *document.journal;
    const std::size_t pages = journal.pageCount();
    const std::size_t copies = static_cast<std::size_t>(document.copies);
    bool first = true;
    // For example, 2 pages and 3 copies collated draw 1, 2, 1, 2, 1, 2; uncollated they draw 1, 1,
    // 1, 2, 2, 2.
    for (std::size_t outer = 0; outer < (document.collate ? copies : pages); ++outer)
        for (std::size_t inner = 0; inner < (document.collate ? pages : copies); ++inner) {
            // The PDF already has its first page open from its constructor, so new pages are added
            // only between the pages drawn.
            if (!first) document.pdf->newPage();
            first = false;
            journal.drawPage(document.collate ? inner : outer);
        }
}

void QtPrinterPort::handOver(OpenDocument& document) {
    drawCopies(document);
    // The journal refers to the PDF's canvas, so it is dropped before endDrawing destroys that
    // canvas.
    document.journal.reset();
    document.pdf->endDrawing();
    auto ended = std::make_unique<EndedDocument>();
    // The task gets its own copy of the printer, so reading the printers again later cannot change
    // it.
    ended->printer = selectedPrinter();
    ended->finished = {document.title, document.copies, document.collate, document.page};
    ended->file = std::move(document.file);
    ended->pdf = std::move(document.pdf);
    if (!writer_)
        writer_ = std::make_unique<base::OrderedWorker>(print::kDocumentsFinishedBehind - 1);
    // submit may report a failure of an earlier document; it is thrown as lost documents.
    throwIfFailed(writer_->submit(std::move(ended)));
    // The PDF printer names the files of a group together: waiting for the writer at the end
    // of each group shows a long print's files once the group's last document has ended.
    if (++documentsSinceWait_ == PdfDirectoryPrinter::kDocumentsPerFlush) {
        writer_->waitUntilIdle();
        documentsSinceWait_ = 0;
    }
}

void QtPrinterPort::abortDocument() noexcept {
    // Dropping the document destroys its unnamed spool file, so nothing of it is left behind.
    document_.reset();
}

void QtPrinterPort::settleDocuments() {
    std::optional<base::OrderedWorker::Failure> failure;
    if (writer_) {
        // Every submitted document has been run before the failure is taken, and the writer is
        // dropped so the next print starts a new one.
        writer_->waitUntilIdle();
        failure = writer_->takeFailure();
        writer_.reset();
    }
    documentsSinceWait_ = 0;
    // The documents ended before a failure still reach their printers.
    try {
        queues_.settle();
        pdfPrinter_.settle();
    } catch (...) {
        // When both the writer and a printer fail, the writer's failure is the one reported.
        if (!failure) throw;  // else the writer's failure came first
    }
    throwIfFailed(failure);
}

std::optional<std::vector<format::Paper>> QtPrinterPort::papers(std::string_view device,
                                                                std::string_view) {
    for (const InstalledPrinter& printer : installed_)
        if (printer.name.device == device) {
            std::vector<format::Paper> papers;
            for (const ListedPaper& listed : printer.papers) papers.push_back(listed.paper);
            return papers;
        }
    // An unknown device gives no list at all, which is different from an empty one.
    return std::nullopt;
}

}  // namespace labrix::platform
