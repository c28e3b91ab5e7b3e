#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "print/file_system_port.h"

namespace labrix::print {

// A printer description file: line 1 the printer's device name, line 2 its driver name; the
// port in line 3 and anything after it are not read. Lines end in CR LF or LF; a missing line
// reads as empty.
struct PrinterDescription {
    std::string device;
    std::string driver;
};

PrinterDescription parsePrinterDescription(std::string_view text);

// The files "Druckers*.INI" of the directory, matched without regard to case as on the
// systems that write them, sorted by name.
std::vector<std::filesystem::path> printerDescriptionFiles(FileSystemPort& files,
                                                           const std::filesystem::path& directory);

}  // namespace labrix::print
