#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace labrix::testing {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the labrix-cli binary with the arguments and collects its output; input, when given,
// is its standard input.
CliResult runCli(const std::vector<std::string>& arguments,
                 const std::optional<std::string>& input = std::nullopt);

// A fresh directory for the files of one test, removed with the object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The labrix-cli binary running in the background, for a command that runs until stopped. It is
// killed when it still runs as this goes.
class BackgroundCli {
public:
    explicit BackgroundCli(const std::vector<std::string>& arguments);
    ~BackgroundCli();
    BackgroundCli(const BackgroundCli&) = delete;
    BackgroundCli& operator=(const BackgroundCli&) = delete;

    // Its standard output so far.
    std::string out() const;
    // Sends the signal and collects the result once it has ended; an exit code of -1 when it
    // did not exit by itself within the limit (it is killed then).
    CliResult stop(int signal, std::chrono::seconds limit = std::chrono::seconds(10));

private:
    TemporaryDirectory outputs_;
    pid_t pid_ = -1;
};

}  // namespace labrix::testing
