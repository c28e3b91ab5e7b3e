#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace labrix::base {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Why a file cannot be read: "cannot read PATH: REASON" (no such file, a directory, no
// permission, ...), for messages.
std::string readFailure(const std::filesystem::path& path);

// Writes bytes to a temporary file beside the target, flushes it to disk and renames it over
// the target. When any step fails the target is left as it was, false is returned and why
// (when given) tells the system's reason.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* why = nullptr);

class UnnamedFile;

// Many files written as writeFileAtomically writes one, with one flush to disk for all: each
// waits unnamed beside its target until commit, which flushes them together and then renames
// each over its target. Files not committed leave their targets as they were.
class AtomicFileBatch {
public:
    // Bounds the open files: a writer commits once this many wait.
    static constexpr std::size_t kFilesPerFlush = 64;

    struct Failure {
        std::filesystem::path target;
        std::error_code error;
    };

    AtomicFileBatch();
    ~AtomicFileBatch();
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

    // Writes the bytes for target; the system's reason when they cannot be written.
    std::error_code add(const std::filesystem::path& target, std::string_view bytes);
    std::size_t waiting() const { return waiting_.size(); }
    // Flushes the waiting files and renames each over its target; the targets that were not
    // replaced, with the reason.
    std::vector<Failure> commit();

private:
    struct WaitingFile {
        std::unique_ptr<UnnamedFile> file;
        std::filesystem::path target;
    };
    std::vector<WaitingFile> waiting_;
};

}  // namespace labrix::base
