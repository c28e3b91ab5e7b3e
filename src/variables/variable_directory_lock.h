#pragma once

#include <filesystem>

namespace labrix::variables {

// An exclusive advisory lock on the variable directory, held from construction to destruction,
// so that one program's read, step and write of a variable is never interleaved with another's.
// It waits for the lock; when the lock file cannot be opened (a read-only directory, where no
// variable can be written anyway) it holds nothing.
class VariableDirectoryLock {
public:
    explicit VariableDirectoryLock(const std::filesystem::path& directory);
    ~VariableDirectoryLock();
    VariableDirectoryLock(const VariableDirectoryLock&) = delete;
    VariableDirectoryLock& operator=(const VariableDirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace labrix::variables
