/*
 * Reads the device and driver names from the first two lines of a printer description text, and
 * lists a directory's description files by a case-blind name match, sorted.
 */
#include "print/printer_description.h"

#include <algorithm>
#include <cctype>

namespace labrix::print {
namespace {

std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline the rest is the line and text becomes empty, so every later call returns
    // an empty line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The unsigned char cast keeps tolower defined for bytes above 127; the four-iterator
        // equal is false for different lengths.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool isDescriptionName(std::string_view name) {
    constexpr std::string_view prefix = "Druckers";
    constexpr std::string_view suffix = ".INI";
    // The length check keeps prefix and suffix from overlapping; "Druckers.INI" itself matches.
    return name.size() >= prefix.size() + suffix.size() &&
           equalsIgnoringCase(name.substr(0, prefix.size()), prefix) &&
           equalsIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

}  // namespace

PrinterDescription parsePrinterDescription(std::string_view text) {
    PrinterDescription description;
    description.device = std::string(takeLine(text));
    description.driver = std::string(takeLine(text));
    return description;
}

std::vector<std::filesystem::path> printerDescriptionFiles(FileSystemPort& files,
                                                           const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path& file : files.filesIn(directory))
        if (isDescriptionName(file.filename().string())) found.push_back(file);
    // Sorted as std::filesystem::path compares, whole path.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace labrix::print
