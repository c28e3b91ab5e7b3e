#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A label the command "Variabel" prints: its values are asked for, then it is printed.
class VariablePrintLabel {
public:
    virtual ~VariablePrintLabel() = default;
    // variablePrint of the label: quantity labels without dialog, or with the print dialog when
    // quantity is 0.
    virtual void variablePrint(std::int32_t quantity) = 0;
};

class GroupLabelLoader {
public:
    virtual ~GroupLabelLoader() = default;
    // The label of the file, loaded into a hidden label window with a printer of its own, which
    // is closed when the label is destroyed. Null when the file cannot be loaded.
    virtual std::unique_ptr<VariablePrintLabel> load(const std::filesystem::path& file) = 0;
};

// The command "Variabel": the active label printed with the print dialog, then for each line
// of its label group the line's label with the line's quantity. A line that cannot be read,
// loaded or printed is skipped.
void variablePrintCommand(VariablePrintLabel& active, std::vector<std::string> labelGroup,
                          GroupLabelLoader& loader);

}  // namespace labrix::variables
