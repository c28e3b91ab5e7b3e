/*
 * Implements the automatic-print file operations on the local disk through std::filesystem and
 * POSIX calls. stamp and filesIn turn failures into empty results through error codes, while
 * remove, rename and renameIfFree let failures escape as std::filesystem::filesystem_error.
 */
#include "print/file_system_port.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/file_io.h"

namespace labrix::print {

namespace fs = std::filesystem;

std::optional<FileStamp> LocalFileSystem::stamp(const fs::path& path) {
    std::error_code error;
    // A missing path, a directory or a path that cannot be examined all give nothing, because
    // is_regular_file with an error code is false on error too.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    FileStamp stamp;
    stamp.size = fs::file_size(path, error);
    if (error) return std::nullopt;
    stamp.changed = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return stamp;
}

std::vector<fs::path> LocalFileSystem::filesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    std::error_code error;
    // Iteration ends at the first failure to open or advance the directory, and the files listed
    // up to then are returned.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    return files;
}

std::optional<std::string> LocalFileSystem::read(const fs::path& path) {
    return base::readWholeFile(path);
}

void LocalFileSystem::remove(const fs::path& path) { fs::remove(path); }

void LocalFileSystem::rename(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

bool LocalFileSystem::renameIfFree(const fs::path& from, const fs::path& to) {
    // RENAME_NOREPLACE makes the test for an existing target and the rename one atomic step, so
    // two processes cannot both take the same name.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    // EINVAL or ENOSYS means the flag is not supported here; link fails with EEXIST on an existing
    // target, and removing the old name afterwards completes the move.
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the flag: a second link cannot replace anything either.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        if (errno == EEXIST) return false;
    }
    // Any other failure, including link failing for another reason, becomes a filesystem_error
    // that carries errno.
    throw fs::filesystem_error("cannot rename", from, to,
                               std::error_code(errno, std::generic_category()));
}

}  // namespace labrix::print
