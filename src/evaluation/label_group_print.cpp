/*
 * Runs the "Variabel" print command: the active label first with its print dialog, then each line
 * of the label group parsed into a file and a quantity, loaded through the loader and printed.
 * Exceptions from one line are swallowed so that later lines still print.
 */
#include "evaluation/label_group_print.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "base/cp1252.h"

namespace labrix::variables {

namespace {

// At most this many characters after "=" are read, so the largest quantity is 99999.
constexpr std::size_t kQuantityDigits = 5;

void printGroupEntry(std::string_view line, GroupLabelLoader& loader) {
    const std::optional<GroupEntry> entry = parseGroupEntry(line);
    // Unreadable lines and files the loader returns null for are skipped without any message.
    if (!entry) return;
    const std::unique_ptr<VariablePrintLabel> label = loader.load(entry->file);
    if (label) label->variablePrint(entry->quantity);
}

}  // namespace

std::optional<GroupEntry> parseGroupEntry(std::string_view line) {
    const std::size_t equals = line.rfind('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // substr stops at the line's end, and characters after the fifth are ignored, so "a=123456"
    // reads 12345.
    const std::string_view digits = line.substr(equals + 1, kQuantityDigits);
    const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!allDigits) return std::nullopt;
    // Cutting at the last "=" keeps a path that itself contains "=" whole.
    GroupEntry entry{.file = base::cp1252ToUtf8(line.substr(0, equals)), .quantity = 0};
    std::from_chars(digits.data(), digits.data() + digits.size(), entry.quantity);
    return entry;
}

void variablePrintCommand(VariablePrintLabel& active, std::vector<std::string> labelGroup,
                          GroupLabelLoader& loader) {
    // Quantity 0 makes the active label open the print dialog.
    active.variablePrint(0);
    for (const std::string& line : labelGroup) {
        try {
            printGroupEntry(line, loader);
        } catch (const std::exception&) {
            // One label of the group failing does not stop the others.
        }
    }
}

}  // namespace labrix::variables
