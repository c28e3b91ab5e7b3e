/*
 * Parses the words of a command line: splitOptions separates plain words from "--name value"
 * pairs, and wholeNumberArgument checks a numeric word against an inclusive range.
 */
#include "cli/option_arguments.h"

#include <charconv>

namespace labrix::cli {

OptionArguments splitOptions(Arguments arguments, const std::set<std::string>& allowed) {
    OptionArguments split;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word.rfind("--", 0) != 0) {
            split.words.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (!allowed.count(name) || i + 1 >= arguments.size()) throw UsageError();
        // The value is always the next word, even one starting with "--", and ++i skips it;
        // emplace fails when the name was already given.
        if (!split.options.emplace(name, arguments[++i]).second) throw UsageError();
    }
    return split;
}

int wholeNumberArgument(const std::string& text, int lowest, int highest,
                        const std::string& what) {
    int value = 0;
    // from_chars takes a leading minus but no plus or blanks, so "+5" fails; "5x" parses 5 but
    // fails the end check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest)
        throw CommandFailure(what + " must be a whole number from " + std::to_string(lowest) +
                             " to " + std::to_string(highest) + ": \"" + text + "\"");
    return value;
}

}  // namespace labrix::cli
