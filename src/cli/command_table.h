#pragma once

#include <span>
#include <string_view>

#include "cli/command.h"

namespace labrix::cli {

// Every command of labrix-cli in the order the overview lists them.
std::span<const Command> commandTable();

// The command called name; nothing when there is none.
const Command* commandNamed(std::string_view name);

}  // namespace labrix::cli
