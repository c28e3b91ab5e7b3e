// labrix-cli: the headless tool. One line in kCommands adds a command.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/help_text.h"

namespace {

using labrix::cli::Command;

constexpr Command kCommands[] = {
    {"dump", "FILE.etk|FILE.frm", "print a label or a format preset as JSON (UTF-8)",
     labrix::cli::runDump},
    {"resave", "IN OUT", "load a label and save it again", labrix::cli::runResave},
    {"barcode",
     "--type N --data TEXT|--batch FILE [--addon TEXT] [--readable none|above|below] "
     "[--dpi D] --out FILE.png|bmp|jpg|tif|svg|pdf | --list",
     "draw one symbol of kit type N (1 to 34), or with --batch one for each line of FILE into "
     "the --out file name with each run of ~ replaced by the line number padded to its length "
     "(out~~~~.png: out0001.png; no ~: the number before the extension); a line that cannot be "
     "drawn is told and the others still are, exit code 2 when none was drawn and 3 when some "
     "were not; --list names the symbology of each type",
     labrix::cli::runBarcode},
    {"print",
     "FILE.etk [--printer NAME] [--quantity N] [--start S] [--turn T] [--database] "
     "[--out DIR]",
     "print a label (or its database), skipping S positions of the first sheet, to a printer "
     "or as PDFs into DIR",
     labrix::cli::runPrint},
    {"export", "FILE.etk OUT.png|bmp|jpg|tif|svg|pdf [--zoom P] [--selection T1,B2]",
     "export the label or some objects as the designer's export does", labrix::cli::runExport},
    {"render", "FILE.etk OUT.png [--dpi D]", "paint the whole sheet as the label window does",
     labrix::cli::runRender},
    {"watch", "FILE.etk [--printer NAME] [--out DIR]",
     "print the label's data file whenever it appears and has stopped changing, then rename it "
     "(one that did not print is kept as NAME.failed); until SIGINT or SIGTERM",
     labrix::cli::runWatch},
    {"automate", "[--dest BUSNAME] METHOD [ARG...] [METHOD [ARG...]]...",
     "call the designer's automation methods in order (a designer of its own is started unless "
     "--dest names one); a label handle may be written last for the one OpenLabel returned, a "
     "record as Field=Value;Field=Value; each result is printed as METHOD: VALUE",
     labrix::cli::runAutomate},
    {"hash-password", "",
     "read a password from the first line of standard input and print its stored form: the "
     "line the administrator password file /etc/labrix/admin-password holds",
     labrix::cli::runHashPassword},
};

void printError(const std::string& message) {
    std::fprintf(stderr, "labrix-cli: %s\n", message.c_str());
}

const Command* commandNamed(std::string_view name) {
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const Command& c) { return c.name == name; });
    return found == std::end(kCommands) ? nullptr : found;
}

bool asksForHelp(const std::string& word) { return word == "--help" || word == "-h"; }

// "help" alone gives the overview, "help COMMAND" the command's own text.
int showHelp(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        std::fputs(labrix::cli::overviewOf(kCommands).c_str(), stdout);
        return 0;
    }
    const Command* command = commandNamed(words[1]);
    if (command == nullptr) {
        printError("unknown command \"" + words[1] + "\"");
        return 1;
    }
    std::fputs(labrix::cli::helpOf(*command).c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::fputs(labrix::cli::overviewOf(kCommands).c_str(), stderr);
        return 1;
    }
    if (asksForHelp(words[0]) || words[0] == "help") return showHelp(words);
    const Command* command = commandNamed(words[0]);
    if (command == nullptr) {
        printError("unknown command \"" + words[0] + "\" (labrix-cli help lists them)");
        return 1;
    }
    if (words.size() == 2 && asksForHelp(words[1])) {
        std::fputs(labrix::cli::helpOf(*command).c_str(), stdout);
        return 0;
    }
    try {
        return command->run(labrix::cli::Arguments(words).subspan(1));
    } catch (const labrix::cli::UsageError&) {
        std::fprintf(stderr, "%s\n", labrix::cli::usageOf(*command).c_str());
    } catch (const std::exception& error) {
        printError(error.what());
    }
    return 1;
}
