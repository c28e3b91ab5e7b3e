// labrix-cli: the headless tool. One line in kCommands adds a command.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/command.h"

namespace {

using labrix::cli::Command;

constexpr Command kCommands[] = {
    {"dump", "FILE.etk|FILE.frm", "print a label or a format preset as JSON (UTF-8)",
     labrix::cli::runDump},
    {"resave", "IN OUT", "load a label and save it again", labrix::cli::runResave},
    {"barcode",
     "--type N --data TEXT [--addon TEXT] [--readable none|above|below] [--dpi D] "
     "--out FILE.png|bmp|jpg|tif|svg|pdf",
     "draw one symbol of kit type N (1 to 25)", labrix::cli::runBarcode},
    {"print",
     "FILE.etk [--printer NAME] [--quantity N] [--start S] [--turn T] [--database] "
     "[--out DIR]",
     "print a label (or its database), skipping S positions, to a printer or PDFs in DIR",
     labrix::cli::runPrint},
    {"export", "FILE.etk OUT.png|bmp|jpg|tif|svg|pdf [--zoom P] [--selection T1,B2]",
     "export the label or some objects as the designer's export does", labrix::cli::runExport},
    {"render", "FILE.etk OUT.png [--dpi D]", "paint the whole sheet as the label window does",
     labrix::cli::runRender},
    {"watch", "FILE.etk [--printer NAME] [--out DIR]",
     "print the label's data file whenever it appears, then rename it; until SIGINT or SIGTERM",
     labrix::cli::runWatch},
};

std::string callOf(const Command& command) {
    return "labrix-cli " + std::string(command.name) + " " + std::string(command.arguments);
}

void printUsage(std::FILE* stream) {
    std::size_t width = 0;
    for (const Command& command : kCommands) width = std::max(width, callOf(command).size());
    std::fputs("usage:\n", stream);
    for (const Command& command : kCommands) {
        std::string line = callOf(command);
        line.resize(width + 2, ' ');
        std::fprintf(stream, "  %s%.*s\n", line.c_str(), static_cast<int>(command.description.size()),
                     command.description.data());
    }
}

void printError(const std::string& message) {
    std::fprintf(stderr, "labrix-cli: %s\n", message.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        printUsage(stderr);
        return 1;
    }
    if (words[0] == "--help" || words[0] == "-h") {
        printUsage(stdout);
        return 0;
    }
    const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const Command& c) { return c.name == words[0]; });
    if (command == std::end(kCommands)) {
        printError("unknown command \"" + words[0] + "\"");
        printUsage(stderr);
        return 1;
    }
    try {
        return command->run(labrix::cli::Arguments(words).subspan(1));
    } catch (const labrix::cli::UsageError&) {
        std::fprintf(stderr, "usage: %s\n", callOf(*command).c_str());
    } catch (const std::exception& error) {
        printError(error.what());
    }
    return 1;
}
