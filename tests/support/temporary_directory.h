/*
 * Makes a uniquely named, empty directory under the given parent at construction and deletes it
 * with all its contents at destruction; copying is disabled, so only one object removes it.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace labrix::testing {

// A fresh, empty directory that is removed with everything in it when this goes.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "labrix-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in the buffer in place, so pattern then holds the created
        // name.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace labrix::testing
