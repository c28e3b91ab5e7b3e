#pragma once

#include <cstdint>
#include <filesystem>

#include "document/label_document.h"

namespace labrix::cli {

struct LoadedLabel {
    document::LabelDocument document;
    std::int32_t fileVersion = 0;
};

// The global directory of the headless tool: LABRIX_GLOBAL_DIR, or none when unset.
std::filesystem::path globalDirectoryFromEnvironment();

// Loads a label file as the designer would, headless: messages go to stderr, dates come from
// the system clock, the stored printer names are kept, and "Datenbank.ini" is looked up in the
// directory named by LABRIX_GLOBAL_DIR (none when unset). Throws CommandFailure when the file
// cannot be read or is no label.
LoadedLabel loadLabelFile(const std::filesystem::path& path);

}  // namespace labrix::cli
