#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace labrix::print {

// What tells whether a file is still being written: its size and its last change.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file operations of automatic printing. Removing and renaming throw
// std::filesystem::filesystem_error when they fail.
class FileSystemPort {
public:
    virtual ~FileSystemPort() = default;
    // Nothing when there is no regular file.
    virtual std::optional<FileStamp> stamp(const std::filesystem::path& path) = 0;
    // The regular files of the directory; nothing when it cannot be read.
    virtual std::vector<std::filesystem::path> filesIn(const std::filesystem::path& directory) = 0;
    // Nothing when the file cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& path) = 0;
    // Removes the file when there is one.
    virtual void remove(const std::filesystem::path& path) = 0;
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Renames only when nothing has the new name yet; false when something has.
    virtual bool renameIfFree(const std::filesystem::path& from,
                              const std::filesystem::path& to) = 0;
};

// The files of this machine.
class LocalFileSystem : public FileSystemPort {
public:
    std::optional<FileStamp> stamp(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> filesIn(const std::filesystem::path& directory) override;
    std::optional<std::string> read(const std::filesystem::path& path) override;
    void remove(const std::filesystem::path& path) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool renameIfFree(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

}  // namespace labrix::print
