#pragma once

#include <QPageSize>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_print_papers.h"
#include "platform/qt_print_spool_file.h"
#include "print/printer_port.h"

namespace labrix::platform {

class PrinterKind;

// One installed printer, of its kind.
struct InstalledPrinter {
    print::PrinterName name;  // code page 1252
    std::vector<ListedPaper> papers;
    QPageSize defaultPaper;
    int resolution = 0;
    bool isDefault = false;  // the system's default printer
    PrinterKind* kind = nullptr;
};

// A printer document drawn to its end, ready for its printer.
struct FinishedDocument {
    std::string title;  // code page 1252
    int copies = 1;
    bool collate = false;
    QPageSize page;
};

// The printers of one kind and how a finished document reaches them. The printer port lists
// the printers of every kind and draws the documents; a kind says where they are written and
// hands them on. deliver runs on the port's writer thread, one document after another; settle
// runs on the print's thread once the writer is idle.
class PrinterKind {
public:
    virtual ~PrinterKind() = default;
    // The printers of this kind installed now.
    virtual std::vector<InstalledPrinter> printers() = 0;
    // Where a document is written while it is drawn. Throws print::PrinterError.
    virtual std::filesystem::path spoolDirectory() = 0;
    // Whether copies are drawn into the document; otherwise the printing system makes them.
    virtual bool drawsCopies() const = 0;
    // Hands the finished document to the printer; it may wait for settle. Throws
    // print::PrinterError.
    virtual void deliver(const InstalledPrinter& printer, std::unique_ptr<SpoolFile> file,
                         const FinishedDocument& document) = 0;
    // Hands on every document that still waits. Throws print::PrinterError.
    virtual void settle() = 0;
};

}  // namespace labrix::platform
