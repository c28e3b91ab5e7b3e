#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/command.h"

namespace labrix::cli {

// The words of text in lines of at most 80 columns; every line after the first is indented by
// indent spaces. A word longer than a line stands alone on its line.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t firstColumn = 0);

// "usage: labrix-cli NAME ARGUMENTS", wrapped.
std::string usageOf(const Command& command);

// `labrix-cli help COMMAND`: the usage, what the command does and, for the printing commands,
// their exit codes.
std::string helpOf(const Command& command);

// `labrix-cli --help`: every command in one line or two, and how to get more.
std::string overviewOf(std::span<const Command> commands);

}  // namespace labrix::cli
