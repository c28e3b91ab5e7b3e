#include "print/file_system_port.h"

#include <system_error>

#include "base/file_io.h"

namespace labrix::print {

namespace fs = std::filesystem;

bool LocalFileSystem::isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<fs::path> LocalFileSystem::filesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    std::error_code error;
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

}  // namespace labrix::print
