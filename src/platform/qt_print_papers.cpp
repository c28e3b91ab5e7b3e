/*
 * Builds the paper lists of printers and converts between Qt page sizes and device modes.
 * queuePapers and pdfPrinterPapers build the lists. Each entry holds a code, the page name
 * converted to cp1252, its size in tenths of a millimetre, and the QPageSize itself.
 * defaultDeviceMode looks up a page size in such a list to find its code. pageSizeOf works the
 * other way: it turns a device mode's explicit size or code back into a QPageSize.
 */
#include "platform/qt_print_papers.h"

#include <cmath>

#include "base/cp1252.h"

namespace labrix::platform {

namespace {

// Papers that have no code of their own are numbered from here on, right after the user-defined
// code, so the two never collide.
constexpr std::int32_t kFirstFormCode = format::kUserDefinedPaperCode + 1;

// ExactMatch keeps Qt from snapping the size to a nearby standard size, so the page is exactly the
// size asked for.
QPageSize exactMillimetres(double width, double height) {
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

ListedPaper listed(const QPageSize& pageSize, std::int32_t code) {
    const QSize tenths = tenthsOfMillimetre(pageSize);
    return {{base::utf8ToCp1252(pageSize.name().toStdString()), code, tenths.width(),
             tenths.height()},
            pageSize};
}

// This entry has a 0 x 0 size and an invalid QPageSize. The isValid checks in defaultDeviceMode
// and pageSizeOf skip it, so no device mode is ever mapped onto it.
ListedPaper userDefinedSize() {
    return {{"Benutzerdefiniert", format::kUserDefinedPaperCode, 0, 0}, QPageSize()};
}

}  // namespace

QSize tenthsOfMillimetre(const QPageSize& pageSize) {
    const QSizeF mm = pageSize.size(QPageSize::Millimeter);
    // Rounded to whole tenths; for example A4, 210 x 297 mm, gives 2100 x 2970.
    return {static_cast<int>(std::lround(mm.width() * 10)),
            static_cast<int>(std::lround(mm.height() * 10))};
}

std::vector<ListedPaper> queuePapers(const QPrinterInfo& queue) {
    std::vector<ListedPaper> papers;
    std::int32_t nextFormCode = kFirstFormCode;
    for (const QPageSize& pageSize : queue.supportedPageSizes()) {
        const int windowsCode = pageSize.windowsId();
        // A windowsId of 0 means Qt knows no Windows code for the size. A code equal to the
        // user-defined one would be mistaken for that entry, so both cases take the next form
        // code. Two such sizes in one queue get kFirstFormCode and kFirstFormCode + 1, in the
        // queue's order.
        const bool ownCode = windowsCode > 0 && windowsCode != format::kUserDefinedPaperCode;
        papers.push_back(listed(pageSize, ownCode ? windowsCode : nextFormCode++));
    }
    if (queue.supportsCustomPageSizes()) papers.push_back(userDefinedSize());
    return papers;
}

std::vector<ListedPaper> pdfPrinterPapers() {
    std::vector<ListedPaper> papers;
    for (const QPageSize::PageSizeId id :
         {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::Letter,
          QPageSize::Legal}) {
        const QPageSize pageSize(id);
        papers.push_back(listed(pageSize, pageSize.windowsId()));
    }
    papers.push_back(userDefinedSize());
    return papers;
}

print::DeviceMode defaultDeviceMode(const QPageSize& paper,
                                    const std::vector<ListedPaper>& papers) {
    const QSize tenths = tenthsOfMillimetre(paper);
    print::DeviceMode mode;
    mode.fields = print::kModeOrientation | print::kModePaperSize | print::kModeCopies |
                  print::kModeCollate;
    // Qt's Windows id is used only when no equivalent paper is listed. A listed paper's code wins,
    // which matters for sizes that got a form code.
    mode.paperSize = paper.windowsId();
    for (const ListedPaper& listedPaper : papers)
        if (listedPaper.pageSize.isValid() && listedPaper.pageSize.isEquivalentTo(paper)) {
            mode.paperSize = listedPaper.paper.code;
            break;
        }
    mode.paperWidth = tenths.width();
    mode.paperLength = tenths.height();
    return mode;
}

QPageSize pageSizeOf(const print::DeviceMode& mode, const std::vector<ListedPaper>& papers,
                     const QPageSize& fallback) {
    QPageSize page = fallback;
    const bool sizeGiven = (mode.fields & print::kModePaperWidth) &&
                           (mode.fields & print::kModePaperLength) && mode.paperWidth > 0 &&
                           mode.paperLength > 0;
    if (sizeGiven) {
        // For example paperWidth 2100 and paperLength 2970 give an exact 210 x 297 mm page.
        page = exactMillimetres(mode.paperWidth / 10.0, mode.paperLength / 10.0);
    } else if (mode.fields & print::kModePaperSize) {
        for (const ListedPaper& listedPaper : papers)
            if (listedPaper.paper.code == mode.paperSize && listedPaper.pageSize.isValid()) {
                page = listedPaper.pageSize;
                break;
            }
    }
    // The turn applies to whichever size was chosen, the fallback included; for example A4 becomes
    // an exact 297 x 210 mm page.
    if ((mode.fields & print::kModeOrientation) && mode.orientation == print::kLandscape) {
        const QSizeF mm = page.size(QPageSize::Millimeter);
        page = exactMillimetres(mm.height(), mm.width());
    }
    return page;
}

}  // namespace labrix::platform
