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

bool WriteUnlocked(const std::filesystem::path& directory, std::string_view name,
                   std::string_view value) {
    const auto path = GlobalVariablePath(directory, name);
    return path && base::writeFileAtomically(*path, value);
}

// The variable a directory entry stands for, if it is one that can be read by name.
std::optional<std::string> VariableNameOf(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return std::nullopt;
    const std::string fileName = entry.path().filename().string();
    if (!fileName.ends_with(kVariableExtension)) return std::nullopt;
    const std::string utf8Name = fileName.substr(0, fileName.find(kVariableExtension));
    std::string name = base::utf8ToCp1252(utf8Name);
    if (base::cp1252ToUtf8(name) != utf8Name || !IsAllowedVariableName(name)) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::filesystem::path> GlobalVariablePath(const std::filesystem::path& directory,
                                                        std::string_view name) {
    if (!IsAllowedVariableName(name)) return std::nullopt;
    return directory / (base::cp1252ToUtf8(name) + std::string(kVariableExtension));
}

std::optional<std::string> ReadVariableFile(const std::filesystem::path& directory,
                                            std::string_view name) {
    const auto path = GlobalVariablePath(directory, name);
    if (!path) return std::nullopt;
    std::optional<std::string> value = base::readWholeFile(*path);
    if (value) value->resize(std::min(value->find('\0'), value->size()));
    return value;
}

std::string ReadGlobalVariable(const std::filesystem::path& directory, std::string_view name) {
    return ReadVariableFile(directory, name).value_or(std::string(kErrorMarker));
}

bool WriteGlobalVariable(const std::filesystem::path& directory, std::string_view name,
                         std::string_view value) {
    if (!IsAllowedVariableName(name)) return false;
    const VariableDirectoryLock lock(directory);
    return WriteUnlocked(directory, name, value);
}

std::string UpdateGlobalVariable(const std::filesystem::path& directory, std::string_view name,
                                 const VariableChange& change) {
    const VariableDirectoryLock lock(directory);
    std::string value = ReadGlobalVariable(directory, name);
    const std::optional<std::string> changed = change(value);
    // A failed write is not reported: the next read gives the old value again.
    if (changed && *changed != value) WriteUnlocked(directory, name, *changed);
    return value;
}

std::vector<std::string> GlobalVariableNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    // An empty directory setting means the working directory, as the file paths read it.
    const std::filesystem::path listed = directory.empty() ? "." : directory;
    std::error_code error;
    for (std::filesystem::directory_iterator it(listed, error), end; !error && it != end;
         it.increment(error)) {
        if (auto name = VariableNameOf(*it)) names.push_back(std::move(*name));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace labrix::variables
