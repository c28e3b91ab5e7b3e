#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "document/label_document.h"
#include "evaluation/variable_print.h"

namespace labrix::variables {

// One line of a label group: a label file and how many labels of it to print.
struct GroupEntry {
    std::filesystem::path file;
    std::int32_t quantity = 0;
};

// Reads "path=quantity": the path up to the last "=" (code page 1252, made UTF-8), the quantity
// from up to 5 decimal digits after it. Nothing when there is no "=" or the quantity is not a
// whole number of 0 or more.
std::optional<GroupEntry> parseGroupEntry(std::string_view line);

// A label of the group, loaded into a hidden label window with a printer of its own. The
// window is closed when this is destroyed.
class GroupLabel {
public:
    virtual ~GroupLabel() = default;
    virtual document::LabelDocument& document() = 0;
    virtual VariablePrintPorts ports() = 0;
};

class GroupLabelLoader {
public:
    virtual ~GroupLabelLoader() = default;
    // Null when the file cannot be loaded.
    virtual std::unique_ptr<GroupLabel> load(const std::filesystem::path& file) = 0;
};

// The command "Variabel": variablePrint of the active label with the print dialog, then for
// each line of its label group variablePrint of that label with the line's quantity. A line
// that cannot be read, loaded or printed is skipped.
void variablePrintCommand(document::LabelDocument& active, const VariablePrintPorts& ports,
                          GroupLabelLoader& loader);

}  // namespace labrix::variables
