#include "cli_process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

#include "base/file_io.h"

namespace labrix::testing {
namespace {

// Single quotes keep every byte of an argument from the shell.
std::string quoted(const std::string& argument) {
    std::string out = "'";
    for (const char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments) {
    const TemporaryDirectory outputs;
    const auto outPath = outputs.path() / "out";
    const auto errPath = outputs.path() / "err";
    std::string command = quoted(LABRIX_CLI);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command += " >" + quoted(outPath.string()) + " 2>" + quoted(errPath.string());

    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) throw std::runtime_error("cannot run " + command);
    return {WEXITSTATUS(status), base::readWholeFile(outPath).value_or(""),
            base::readWholeFile(errPath).value_or("")};
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "labrix-cli-test.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace labrix::testing
