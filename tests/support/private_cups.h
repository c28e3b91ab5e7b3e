#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "base/file_io.h"

namespace labrix::testing {

// The private CUPS server that the ctest fixture starts with private_cups.sh: its directory
// comes in LABRIX_CUPS_DIR; tests that need it skip without it.
class PrivateCups {
public:
    static constexpr const char* kQueue = "LabrixPDF";

    static std::optional<PrivateCups> fromEnvironment() {
        const char* dir = std::getenv("LABRIX_CUPS_DIR");
        if (dir == nullptr || *dir == '\0') return std::nullopt;
        return PrivateCups(dir);
    }

    std::filesystem::path outputDirectory() const { return dir_ / "pdf-out"; }

    // The PDF cups-pdf wrote for the job whose title starts with title (cups-pdf turns spaces
    // into '_'); waits until the backend has finished it.
    std::optional<std::filesystem::path> outputOf(const std::string& title,
                                                  std::chrono::seconds limit =
                                                      std::chrono::seconds(30)) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            for (const auto& entry : std::filesystem::directory_iterator(outputDirectory()))
                if (entry.path().filename().string().rfind(title, 0) == 0 &&
                    entry.path().extension() == ".pdf" && complete(entry.path()))
                    return entry.path();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::nullopt;
    }

    // The job number at the end of a cups-pdf file name ("..._job_12.pdf").
    static int jobOf(const std::filesystem::path& output) {
        std::smatch match;
        const std::string name = output.filename().string();
        return std::regex_search(name, match, std::regex(R"(job_(\d+)\.pdf$)"))
                   ? std::stoi(match[1])
                   : 0;
    }

    // The copy count the scheduler handed to the job's filters (argv[4]), from the debug log.
    static std::optional<int> copiesOf(int job) {
        const auto log = base::readWholeFile("/var/log/cups/error_log");
        if (!log) return std::nullopt;
        std::smatch match;
        const std::regex copies("\\[Job " + std::to_string(job) + "\\] argv\\[4\\]=\"(\\d+)\"");
        if (!std::regex_search(*log, match, copies)) return std::nullopt;
        return std::stoi(match[1]);
    }

private:
    explicit PrivateCups(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // cups-pdf writes the file in place; it is done once the PDF trailer is there.
    static bool complete(const std::filesystem::path& pdf) {
        const auto bytes = base::readWholeFile(pdf);
        return bytes && bytes->find("%%EOF") != std::string::npos;
    }

    std::filesystem::path dir_;
};

}  // namespace labrix::testing
