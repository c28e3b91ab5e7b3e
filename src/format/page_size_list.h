#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/message_port.h"
#include "format/paper_source.h"
#include "format/sheet_format.h"

namespace labrix::format {

// The page-size choices of the format dialog: entry 0 is "Freies Format", entry k >= 1 the
// driver's k-th paper. Seitengroesse of a SheetFormat is an index into it.
class PageSizeList {
public:
    PageSizeList() = default;
    explicit PageSizeList(std::vector<Paper> papers) : papers_(std::move(papers)) {}

    std::size_t size() const { return papers_.size() + 1; }
    // The texts of the list, "Freies Format" first.
    std::vector<std::string> names() const;
    // The paper that fixes the page size for this entry; nothing for "Freies Format", for the
    // driver's user-defined size and for an index outside the list.
    const Paper* fixedPaper(int index) const;

private:
    std::vector<Paper> papers_;
};

// Reads the papers of the record's printer. When the driver fails, says "Probleme beim
// Druckertreiber" and gives the list with "Freies Format" alone.
PageSizeList pageSizeList(const SheetFormat& format, PaperSource& source,
                          base::MessagePort& messages);

// The printer line of the dialog: device name, " an ", port.
std::string printerCaption(const SheetFormat& format);

}  // namespace labrix::format
