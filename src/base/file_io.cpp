#include "base/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/unnamed_file.h"

namespace labrix::base {

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string readFailure(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error && std::filesystem::is_directory(status))
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!error && !std::filesystem::is_regular_file(status))
        error = std::make_error_code(std::errc::invalid_argument);
    else if (!error && ::access(path.c_str(), R_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    std::string message = "cannot read " + path.string();
    if (error) message += ": " + error.message();
    return message;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* why) {
    const std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    try {
        UnnamedFile file(directory, name);
        const int fd = file.descriptor();
        if (!writeAll(fd, bytes) || ::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) {
            if (why != nullptr) *why = std::error_code(errno, std::generic_category());
            return false;
        }
        // The content gets a hidden name beside the target only for the moment of the rename,
        // which replaces the target in one step.
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path hidden =
                directory / ("." + name + "." + std::to_string(::getpid()) + "." +
                             std::to_string(attempt));
            if (!file.linkAs(hidden)) continue;
            if (std::rename(hidden.c_str(), path.c_str()) == 0) return true;
            if (why != nullptr) *why = std::error_code(errno, std::generic_category());
            ::unlink(hidden.c_str());
            return false;
        }
        if (why != nullptr) *why = std::make_error_code(std::errc::file_exists);
    } catch (const std::system_error& error) {
        // The target stays as it was.
        if (why != nullptr) *why = error.code();
    }
    return false;
}

}  // namespace labrix::base
