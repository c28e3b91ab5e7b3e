#pragma once

#include <filesystem>
#include <string_view>

namespace labrix::base {

// A new file that has no name in its directory until it is complete, so that a process killed
// while writing it leaves nothing behind. On a file system without unnamed files it gets a
// hidden name instead, removed again when the object goes.
class UnnamedFile {
public:
    // hiddenPrefix names the file where it must have a name. Throws std::system_error.
    UnnamedFile(const std::filesystem::path& directory, std::string_view hiddenPrefix);
    ~UnnamedFile();
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;

    int descriptor() const { return descriptor_; }
    // A path this process can open the file by while the object lives.
    const std::filesystem::path& path() const { return path_; }

    // Gives the file the name target (in the same file system). False when something has that
    // name already; throws std::system_error on any other failure.
    bool linkAs(const std::filesystem::path& target);

private:
    int descriptor_ = -1;
    std::filesystem::path path_;
    std::filesystem::path hiddenName_;  // empty for an unnamed file
};

}  // namespace labrix::base
