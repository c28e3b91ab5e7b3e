/*
 * Builds the help screens from command entries: usage lines, a command's help and the overview,
 * all word-wrapped to 80 columns by wrapped. Only print and watch get the shared exit-code text in
 * their own help, while the overview always ends with it.
 */
#include "cli/help_text.h"

#include <algorithm>

#include "cli/print_exit_codes.h"

namespace labrix::cli {

namespace {

constexpr std::size_t kColumns = 80;
constexpr std::string_view kProgram = "labrix-cli";

bool printsLabels(const Command& command) {
    return command.name == "print" || command.name == "watch";
}

}  // namespace

// column tracks where the next character would land. A line breaks only before a word that would
// pass column 80, and only if the line already holds a word, so an overlong word stands alone.
// Runs of spaces collapse to one.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t firstColumn) {
    std::string result;
    std::size_t column = firstColumn;
    bool lineHasWord = false;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::size_t length = std::min(text.find(' '), text.size());
        // With indent 20, a 10-letter word at column 75 needs 75 + 1 + 10 = 86 > 80, so it starts
        // a new line at column 20.
        if (lineHasWord && column + 1 + length > kColumns) {
            result += '\n';
            result.append(indent, ' ');
            column = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            result += ' ';
            ++column;
        }
        result.append(text.substr(0, length));
        column += length;
        lineHasWord = true;
        text.remove_prefix(length);
    }
    return result;
}

std::string usageOf(const Command& command) {
    // For dump, call is "usage: labrix-cli dump", 22 characters, so the arguments start, and
    // continue after a wrap, at column 23.
    const std::string call = "usage: " + std::string(kProgram) + " " + std::string(command.name);
    return call + " " + wrapped(command.arguments, call.size() + 1, call.size() + 1);
}

std::string helpOf(const Command& command) {
    std::string text = usageOf(command) + "\n\n" + wrapped(command.description, 0) + "\n";
    if (printsLabels(command)) text += std::string("\n") + kPrintExitCodes;
    return text;
}

std::string overviewOf(std::span<const Command> commands) {
    std::size_t width = 0;
    for (const Command& command : commands) width = std::max(width, command.name.size());
    // Two spaces, the longest name, two spaces: with hash-password (13 letters) the longest,
    // descriptions start at column 17.
    const std::size_t descriptionColumn = 2 + width + 2;
    std::string text = "usage: " + std::string(kProgram) + " COMMAND [ARGUMENTS]\n" + "       " +
                       std::string(kProgram) +
                       " help COMMAND   the arguments of one command\n\ncommands:\n";
    for (const Command& command : commands) {
        std::string line = "  " + std::string(command.name);
        // resize pads with spaces; no name is longer than width, so it never cuts one.
        line.resize(descriptionColumn, ' ');
        text += line + wrapped(command.description, descriptionColumn, descriptionColumn) + "\n";
    }
    // The overview always ends with the print exit codes, unlike helpOf.
    return text + "\n" + kPrintExitCodes;
}

}  // namespace labrix::cli
