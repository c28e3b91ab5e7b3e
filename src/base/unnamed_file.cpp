/*
 * Creates a file with no name through O_TMPFILE, or with a hidden mkostemp name where the file
 * system refuses that, and later links it under a real name.
 */
#include "base/unnamed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace labrix::base {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

}  // namespace

UnnamedFile::UnnamedFile(const std::filesystem::path& directory, std::string_view hiddenPrefix) {
    descriptor_ = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor_ >= 0) {
        // This path lets linkat with AT_SYMLINK_FOLLOW give the open, unnamed file a name.
        path_ = "/proc/self/fd/" + std::to_string(descriptor_);
        return;
    }
    // These errors mean unnamed files are unsupported there; any other error is a real failure.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        fail("cannot create a file in", directory);
    std::string pattern = (directory / ("." + std::string(hiddenPrefix) + ".XXXXXX")).string();
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) fail("cannot create a file in", directory);
    path_ = hiddenName_ = pattern;
}

UnnamedFile::~UnnamedFile() {
    ::close(descriptor_);
    // Removing the hidden name leaves a file that was linked as a target intact, since that link
    // is a second name.
    if (!hiddenName_.empty()) ::unlink(hiddenName_.c_str());
}

bool UnnamedFile::linkAs(const std::filesystem::path& target) {
    const int linked = hiddenName_.empty() ? ::linkat(AT_FDCWD, path_.c_str(), AT_FDCWD,
                                                      target.c_str(), AT_SYMLINK_FOLLOW)
                                           : ::link(hiddenName_.c_str(), target.c_str());
    if (linked == 0) return true;
    if (errno == EEXIST) return false;
    fail("cannot create", target);
}

}  // namespace labrix::base
