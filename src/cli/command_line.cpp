/*
 * Dispatches one command line and turns every outcome into an exit code. With no words it prints
 * the overview to stderr and returns 1; "help", "--help" or "-h" lead to showHelp. A known command
 * runs through the matching Runner, otherwise through elsewhere, and failing both it is reported
 * as not part of this program. Names are looked up in the shared command table before the runners,
 * so a command must be listed there to run at all. UsageError prints the command's usage line and
 * any other std::exception its message; both then end in exit code 1.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/help_text.h"

namespace labrix::cli {

namespace {

void printError(const std::string& message) {
    std::fprintf(stderr, "labrix-cli: %s\n", message.c_str());
}

bool asksForHelp(const std::string& word) { return word == "--help" || word == "-h"; }

// "help" alone gives the overview, "help COMMAND" the command's own text.
int showHelp(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        std::fputs(overviewOf(commandTable()).c_str(), stdout);
        return 0;
    }
    const Command* command = commandNamed(words[1]);
    if (command == nullptr) {
        printError("unknown command \"" + words[1] + "\"");
        return 1;
    }
    std::fputs(helpOf(*command).c_str(), stdout);
    return 0;
}

}  // namespace

int runCommandLine(int argc, char** argv, std::span<const Runner> runners, Elsewhere elsewhere) {
    // argv[0] is the program path and is skipped, so words[0] is the command name.
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::fputs(overviewOf(commandTable()).c_str(), stderr);
        return 1;
    }
    // Any of the three help words in first place goes to showHelp, which reads words[1] as the
    // command, so "--help print" gives the same text as "help print".
    if (asksForHelp(words[0]) || words[0] == "help") return showHelp(words);
    const Command* command = commandNamed(words[0]);
    if (command == nullptr) {
        printError("unknown command \"" + words[0] + "\" (labrix-cli help lists them)");
        return 1;
    }
    // Only exactly "COMMAND --help" shows the command's help; a --help among other arguments
    // reaches the runner unchanged.
    if (words.size() == 2 && asksForHelp(words[1])) {
        std::fputs(helpOf(*command).c_str(), stdout);
        return 0;
    }
    const auto runner = std::find_if(runners.begin(), runners.end(),
                                     [&](const Runner& r) { return r.name == command->name; });
    try {
        // The subspan drops the command name: for "dump a.etk" runDump sees only "a.etk".
        if (runner != runners.end()) return runner->run(Arguments(words).subspan(1));
        if (elsewhere != nullptr) return elsewhere(argv);
        // Reached only when this executable has no runner and there is no elsewhere; it falls
        // through to the final return 1.
        printError("the command \"" + words[0] + "\" is not part of this program");
    } catch (const UsageError&) {
        std::fprintf(stderr, "%s\n", usageOf(*command).c_str());
    } catch (const std::exception& error) {
        printError(error.what());
    }
    return 1;
}

}  // namespace labrix::cli
