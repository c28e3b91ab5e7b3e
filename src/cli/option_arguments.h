#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"

namespace labrix::cli {

// Words of a command line: plain words in order, and "--name value" pairs.
struct OptionArguments {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

// Throws UsageError for an option not in allowed, one given twice or one without a value.
OptionArguments splitOptions(Arguments arguments, const std::set<std::string>& allowed);

// A whole number from lowest to highest; throws CommandFailure naming what it is otherwise.
int wholeNumberArgument(const std::string& text, int lowest, int highest, const std::string& what);

}  // namespace labrix::cli
