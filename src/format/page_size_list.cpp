/*
 * Builds the page-size choices from the printer's papers and maps a list index back to a paper.
 * Index 0 is the free format, and index k is the (k-1)-th paper of the driver's list. pageSizeList
 * reports a driver failure and falls back to the free format alone.
 */
#include "format/page_size_list.h"

#include "format/fixed_text.h"

namespace labrix::format {

namespace {
constexpr const char* kFreeFormat = "Freies Format";
constexpr const char* kDriverProblem = "Probleme beim Druckertreiber";
}  // namespace

std::vector<std::string> PageSizeList::names() const {
    std::vector<std::string> names{kFreeFormat};
    for (const Paper& paper : papers_) names.push_back(paper.name);
    return names;
}

const Paper* PageSizeList::fixedPaper(int index) const {
    // Index 0 and anything past the last paper stop here. With 3 papers, index 4 gives nullptr and
    // index 3 gives papers_[2].
    if (index < 1 || static_cast<std::size_t>(index) > papers_.size()) return nullptr;
    const Paper& paper = papers_[static_cast<std::size_t>(index) - 1];
    return paper.code == kUserDefinedPaperCode ? nullptr : &paper;
}

PageSizeList pageSizeList(const SheetFormat& format, PaperSource& source,
                          base::MessagePort& messages) {
    auto papers = source.papers(fixedText(format.DruckerName), fixedText(format.DruckerPort));
    if (!papers) {
        messages.show(base::MessageKind::Error, kDriverProblem, base::Buttons::Ok);
        return PageSizeList();
    }
    return PageSizeList(std::move(*papers));
}

std::string printerCaption(const SheetFormat& format) {
    std::string caption(fixedText(format.DruckerName));
    caption += " an ";
    caption += fixedText(format.DruckerPort);
    return caption;
}

}  // namespace labrix::format
