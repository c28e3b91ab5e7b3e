// labrix-cli-labels: the commands of labrix-cli that open labels, and with them printers and
// databases. labrix-cli starts it; it reports as labrix-cli does.

#include "cli/command.h"
#include "cli/command_line.h"

namespace {

using labrix::cli::Runner;

constexpr Runner kRunners[] = {
    {"dump", labrix::cli::runDump},       {"resave", labrix::cli::runResave},
    {"print", labrix::cli::runPrint},     {"export", labrix::cli::runExport},
    {"render", labrix::cli::runRender},   {"watch", labrix::cli::runWatch},
    {"automate", labrix::cli::runAutomate},
};

}  // namespace

int main(int argc, char** argv) {
    return labrix::cli::runCommandLine(argc, argv, kRunners, nullptr);
}
