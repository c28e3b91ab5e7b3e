#pragma once

#include <filesystem>
#include <vector>

#include "format/label_stock_catalogue.h"

namespace labrix::format {

// The label stock of the makers comes from the label template files that Debian's label
// template package installs (XML, one file per maker or group, plus the paper sizes they name).
// We only read them where they are installed.

// Where that package keeps its template files, in the order they are tried.
std::vector<std::filesystem::path> installedTemplateDirectories();

// Reads one template directory: the paper sizes of "paper-sizes.xml", then every file whose name
// ends in "-templates.xml", in name order. A file that cannot be read or is not well-formed XML
// is skipped whole; a product whose page or labels are incomplete or cannot be laid out is left
// out. A product sold as equal to another of the same maker takes that one's sheet, and the
// description it has of its own.
LabelStockCatalogue readLabelStock(const std::filesystem::path& directory);

// The stock of the first installed template directory that holds any; empty when none does.
LabelStockCatalogue readInstalledLabelStock();

}  // namespace labrix::format
