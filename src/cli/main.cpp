// labrix-cli: the commands that need neither printers nor databases run here; the others are
// handed to labrix-cli-labels, so a symbol drawn in a loop of calls starts quickly.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string>

#include "cli/command.h"
#include "cli/command_line.h"

namespace {

using labrix::cli::CommandFailure;
using labrix::cli::Runner;

constexpr Runner kRunners[] = {
    {"barcode", labrix::cli::runBarcode},
    {"hash-password", labrix::cli::runHashPassword},
};

// Replaces this process by labrix-cli-labels from the directory of this executable, with the
// same arguments (so the process id, its signals and its output stay the caller's).
int runInLabelTool(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw CommandFailure("cannot find its own executable: " + error.message());
    const std::string tool = (self.parent_path() / "labrix-cli-labels").string();
    ::execv(tool.c_str(), argv);
    throw CommandFailure("cannot start " + tool + ": " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
    return labrix::cli::runCommandLine(argc, argv, kRunners, runInLabelTool);
}
