/*
 * Helpers for starting the CLI binary named by LABRIX_CLI from tests. runCli builds a shell
 * command with every argument single-quoted, sends stdout and stderr to files in a
 * TemporaryDirectory and can feed stdin from a file. It runs the command with std::system and
 * returns the exit code with both outputs. BackgroundCli starts the binary with posix_spawn, no
 * shell, and stop signals it, waits up to a limit, then kills it.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/file_io.h"

extern char** environ;

namespace labrix::testing {
namespace {

// Single quotes keep every byte of an argument from the shell.
std::string quoted(const std::string& argument) {
    std::string out = "'";
    // Each single quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    for (const char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments,
                 const std::optional<std::string>& input) {
    // The directory lives until runCli returns, so the output files are read back before it is
    // removed.
    const TemporaryDirectory outputs;
    const auto outPath = outputs.path() / "out";
    const auto errPath = outputs.path() / "err";
    std::string command = quoted(LABRIX_CLI);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command += " >" + quoted(outPath.string()) + " 2>" + quoted(errPath.string());
    if (input) {
        const auto inPath = outputs.path() / "in";
        // stdin comes from a file in the same directory, because std::system gives no pipe to
        // write into.
        if (!base::writeFileAtomically(inPath, *input))
            throw std::runtime_error("cannot write " + inPath.string());
        command += " <" + quoted(inPath.string());
    }

    const int status = std::system(command.c_str());
    // -1 means the shell could not be started, and a process ended by a signal has no exit code;
    // both throw instead of returning a result. A missing output file reads as an empty string.
    if (status == -1 || !WIFEXITED(status)) throw std::runtime_error("cannot run " + command);
    return {WEXITSTATUS(status), base::readWholeFile(outPath).value_or(""),
            base::readWholeFile(errPath).value_or("")};
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "labrix-cli-test.XXXXXX").string();
    // mkdtemp writes the unique name over the XXXXXX in place, so the pattern must be a writable
    // buffer.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

BackgroundCli::BackgroundCli(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{LABRIX_CLI};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into `words`, which must outlive the posix_spawn call. The array ends in the
    // null pointer that argv needs.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string outPath = (outputs_.path() / "out").string();
    const std::string errPath = (outputs_.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout and stderr are opened on files in outputs_, so out() can read what the
    // process has written so far.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn returns an error number instead of setting errno. The arguments go to the
    // program directly, so they need no quoting, and the child inherits the test's environment.
    const int error = ::posix_spawn(&pid_, LABRIX_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(std::string("cannot start ") + LABRIX_CLI);
}

BackgroundCli::~BackgroundCli() {
    // The process is killed unless stop has already reaped it, and waitpid collects it so no
    // zombie is left.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

std::string BackgroundCli::out() const {
    return base::readWholeFile(outputs_.path() / "out").value_or("");
}

CliResult BackgroundCli::stop(int signal, std::chrono::seconds limit) {
    if (pid_ <= 0) return {};  // kill(-1) would reach every process
    ::kill(pid_, signal);
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t ended = 0;
    // The loop polls every 20 ms without blocking until the child ends or the limit passes. A
    // waitpid error (-1) also ends the loop, and the result then reads -1.
    while ((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The child was still running at the limit, so it is killed and reaped.
    if (ended == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // The exit code is -1 unless the process exited by itself. With pid_ set to -1, the destructor
    // and a second stop do nothing.
    const bool exited = ended == pid_ && WIFEXITED(status);
    pid_ = -1;
    return {exited ? WEXITSTATUS(status) : -1, out(),
            base::readWholeFile(outputs_.path() / "err").value_or("")};
}

}  // namespace labrix::testing
