#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace labrix::testing {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the labrix-cli binary with the arguments and collects its output.
CliResult runCli(const std::vector<std::string>& arguments);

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

}  // namespace labrix::testing
