#include "variables/variable_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace labrix::variables {

namespace {

// Hidden, and not ending in ".VAR", so it is never listed as a variable.
constexpr const char* kLockFileName = ".labrix-variables.lock";

}  // namespace

VariableDirectoryLock::VariableDirectoryLock(const std::filesystem::path& directory) {
    const std::filesystem::path lockFile = directory / kLockFileName;
    // Read-only is enough for flock, so a lock file made by another user still serves.
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

VariableDirectoryLock::~VariableDirectoryLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace labrix::variables
