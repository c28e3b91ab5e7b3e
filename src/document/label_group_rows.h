#pragma once

#include <string>
#include <string_view>

namespace labrix::document {

// One line of a label group as its grid shows it: the label file and the count, both as typed
// (code page 1252). The line is "file=count".
struct LabelGroupRow {
    std::string file;
    std::string count;
};

// Splits at the last "=", as the group print reads it; a line without one is all file.
LabelGroupRow splitGroupLine(std::string_view line);

std::string joinGroupLine(const LabelGroupRow& row);

}  // namespace labrix::document
