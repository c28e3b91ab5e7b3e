/*
 * Lists the CUPS queues Qt can see as installed printers and hands each finished spool file to its
 * queue as one job. Inside the program, names and titles are held in code page 1252; they are
 * converted to UTF-8 only when passed to CUPS. The job's media is the queue's own paper key when
 * one of its listed papers matches the page, and a custom size in millimetres otherwise.
 */
#include "platform/printers/cups_queues.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "base/cp1252.h"
#include "platform/printers/cups_job.h"

namespace labrix::platform {

namespace {

std::string cp1252Of(const QString& text) {
    return base::utf8ToCp1252(text.toStdString());
}

// The queue's own name for the page, or a custom size.
std::string cupsMediaOf(const QPageSize& page, const std::vector<ListedPaper>& papers) {
    // The first valid listed paper that is equivalent to the page and has a non-empty key wins.
    for (const ListedPaper& listed : papers)
        if (listed.pageSize.isValid() && listed.pageSize.isEquivalentTo(page) &&
            !listed.pageSize.key().isEmpty())
            return listed.pageSize.key().toStdString();
    // For example a 62 x 29 mm page with no matching listed paper gives Custom.62x29mm.
    const QSizeF mm = page.size(QPageSize::Millimeter);
    return QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height()).toStdString();
}

}  // namespace

std::vector<InstalledPrinter> CupsQueues::printers() {
    std::vector<InstalledPrinter> queues;
    for (const QPrinterInfo& queue : QPrinterInfo::availablePrinters()) {
        InstalledPrinter printer;
        // The queue's name serves as both the device and the port of the printer name.
        printer.name = {cp1252Of(queue.printerName()), std::string(kDriver),
                        cp1252Of(queue.printerName())};
        printer.papers = queuePapers(queue);
        printer.defaultPaper = queue.defaultPageSize();
        // A printer object opened at high resolution reports the queue's device resolution.
        printer.resolution = QPrinter(queue, QPrinter::HighResolution).resolution();
        printer.isDefault = queue.isDefault();
        printer.kind = this;
        queues.push_back(std::move(printer));
    }
    return queues;
}

std::filesystem::path CupsQueues::spoolDirectory() {
    return std::filesystem::temp_directory_path();
}

void CupsQueues::deliver(const InstalledPrinter& printer, std::unique_ptr<SpoolFile> file,
                         const FinishedDocument& document) {
    // Names are converted back to UTF-8 here because the job request holds UTF-8.
    submitCupsJob({base::cp1252ToUtf8(printer.name.device), base::cp1252ToUtf8(document.title),
                   document.copies, document.collate, cupsMediaOf(document.page, printer.papers)},
                  file->path());
}

}  // namespace labrix::platform
