#pragma once

#include <QPageSize>
#include <QPrinterInfo>

#include <vector>

#include "format/paper_source.h"
#include "print/printer_port.h"

namespace labrix::platform {

// A paper of a printer's list with the page size the printing system knows it by.
struct ListedPaper {
    format::Paper paper;
    QPageSize pageSize;
};

// The papers of a CUPS queue in its driver's order. Papers with a paper code of their own keep
// it (A4 is 9); the others are numbered from 257 on like a driver's own forms. A queue that
// takes any size ends the list with the user-defined size (code 256, no size of its own).
std::vector<ListedPaper> queuePapers(const QPrinterInfo& queue);

// The papers of the built-in PDF printer, which takes any size as well.
std::vector<ListedPaper> pdfPrinterPapers();

// A device mode for a printer's default paper (with its code from the list), one uncollated
// copy, portrait.
print::DeviceMode defaultDeviceMode(const QPageSize& paper,
                                    const std::vector<ListedPaper>& papers);

// The page a device mode asks for: its paper width and length when both are set, else its
// paper code's listed size, else the fallback. Landscape turns the page.
QPageSize pageSizeOf(const print::DeviceMode& mode, const std::vector<ListedPaper>& papers,
                     const QPageSize& fallback);

// The size in tenths of a millimetre, as device modes count.
QSize tenthsOfMillimetre(const QPageSize& pageSize);

}  // namespace labrix::platform
