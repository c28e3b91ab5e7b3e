#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/label_stock.h"

namespace labrix::format {

// One file of the label template package, read into our records (texts made code page 1252,
// lengths millimetres).

// A paper the templates name by id ("A4", "US-Letter").
struct TemplatePaper {
    std::string name;
    double width = 0.0;
    double height = 0.0;
};
using TemplatePapers = std::map<std::string, TemplatePaper, std::less<>>;

// A product sold as equal to another of its maker; it has no sheet of its own.
struct StockEquivalence {
    std::string maker;
    std::string code;
    std::string equivalentTo;
    std::string description;  // empty when it has none of its own
};

struct TemplateFileStock {
    std::vector<LabelStock> products;
    std::vector<StockEquivalence> equivalences;
};

// The paper sizes file; nothing when it is not well-formed.
std::optional<TemplatePapers> readTemplatePapers(std::string_view xml);

// A templates file, its pages looked up in papers. Products that cannot be laid out are left
// out: no known page, no label size, no block of labels that fits our sheet format (1 to 999
// labels across and down, not overlapping, not before the page's edge). Only the first label
// shape of a product is read. Nothing when the file is not well-formed.
std::optional<TemplateFileStock> readTemplateFile(std::string_view xml,
                                                  const TemplatePapers& papers);

}  // namespace labrix::format
