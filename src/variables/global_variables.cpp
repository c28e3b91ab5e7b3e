/*
 * Stores each global variable as one file in a shared directory and maps names between code page
 * 1252 and UTF-8 file names. Every path goes through globalVariablePath, so a refused name never
 * reaches the file system. Writes and read-change-write cycles hold the directory lock, while
 * plain reads take none and writes replace files atomically. Listing walks the directory and keeps
 * only the file names that map back to the same file.
 */
#include "variables/global_variables.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "variables/error_marker.h"
#include "variables/global_variable_name.h"
#include "variables/variable_directory_lock.h"

namespace labrix::variables {

namespace {

constexpr std::string_view kVariableExtension = ".VAR";

// Takes no lock itself; callers hold VariableDirectoryLock, or a write could land between another
// program's read and write.
bool writeUnlocked(const std::filesystem::path& directory, std::string_view name,
                   std::string_view value) {
    const auto path = globalVariablePath(directory, name);
    return path && base::writeFileAtomically(*path, value);
}

// The variable a directory entry stands for, if it is one that can be read by name.
std::optional<std::string> variableNameOf(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return std::nullopt;
    const std::string fileName = entry.path().filename().string();
    if (!fileName.ends_with(kVariableExtension)) return std::nullopt;
    // Cuts at the first ".VAR", so "A.VAR.VAR" is listed as "A", whose own file is "A.VAR"; the
    // duplicates this can make are removed after sorting.
    const std::string utf8Name = fileName.substr(0, fileName.find(kVariableExtension));
    std::string name = base::utf8ToCp1252(utf8Name);
    // The round trip drops file names with characters outside code page 1252, which could not be
    // found again by name.
    if (base::cp1252ToUtf8(name) != utf8Name || !isAllowedVariableName(name)) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::filesystem::path> globalVariablePath(const std::filesystem::path& directory,
                                                        std::string_view name) {
    if (!isAllowedVariableName(name)) return std::nullopt;
    return directory / (base::cp1252ToUtf8(name) + std::string(kVariableExtension));
}

std::optional<std::string> readVariableFile(const std::filesystem::path& directory,
                                            std::string_view name) {
    const auto path = globalVariablePath(directory, name);
    if (!path) return std::nullopt;
    std::optional<std::string> value = base::readWholeFile(*path);
    // Cuts at the first zero byte; find returns npos when there is none, and min then keeps the
    // whole value.
    if (value) value->resize(std::min(value->find('\0'), value->size()));
    return value;
}

std::string readGlobalVariable(const std::filesystem::path& directory, std::string_view name) {
    return readVariableFile(directory, name).value_or(std::string(kErrorMarker));
}

bool writeGlobalVariable(const std::filesystem::path& directory, std::string_view name,
                         std::string_view value) {
    // A refused name is turned away before locking, so it never waits on the lock or holds it.
    if (!isAllowedVariableName(name)) return false;
    const VariableDirectoryLock lock(directory);
    return writeUnlocked(directory, name, value);
}

std::string updateGlobalVariable(const std::filesystem::path& directory, std::string_view name,
                                 const VariableChange& change) {
    const VariableDirectoryLock lock(directory);
    // A missing file reads as "Fehler", and change receives that text.
    std::string value = readGlobalVariable(directory, name);
    const std::optional<std::string> changed = change(value);
    // A failed write is not reported: the next read gives the old value again.
    if (changed && *changed != value) writeUnlocked(directory, name, *changed);
    return value;
}

std::vector<std::string> globalVariableNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    // An empty directory setting means the working directory, as the file paths read it.
    const std::filesystem::path listed = directory.empty() ? "." : directory;
    std::error_code error;
    // Opening or advancing sets error instead of throwing; the loop then stops and the names found
    // so far are returned.
    for (std::filesystem::directory_iterator it(listed, error), end; !error && it != end;
         it.increment(error)) {
        if (auto name = variableNameOf(*it)) names.push_back(std::move(*name));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace labrix::variables
