#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::variables {

// Global variables: one file "<name>.VAR" per variable in the variable directory (the setting
// `GlobalVerzeichnis`), shared by every label and every program using that directory. A file
// holds the value's code page 1252 bytes and nothing else; a reader ends the value at the first
// zero byte. Names are code page 1252 and become UTF-8 file names. Names refused by
// isAllowedVariableName have no file: reading them fails and writing them does nothing.

// The file of a variable, or nothing for a refused name.
std::optional<std::filesystem::path> globalVariablePath(const std::filesystem::path& directory,
                                                        std::string_view name);

// The value of a variable, or nothing when its file is missing or unreadable (or the name is
// refused).
std::optional<std::string> readVariableFile(const std::filesystem::path& directory,
                                            std::string_view name);

// The value of a variable for a field: "Fehler" when readVariableFile has none.
std::string readGlobalVariable(const std::filesystem::path& directory, std::string_view name);

// Replaces the variable's file with the value (an empty value makes an empty file). The file
// is replaced atomically, so a crash leaves the old value or the new one, never a mix. False
// when the name is refused or the file cannot be written; the old value then stays.
bool writeGlobalVariable(const std::filesystem::path& directory, std::string_view name,
                         std::string_view value);

// One read-change-write of a variable under the directory's lock, so no other program reads or
// writes the variable in between: change receives readGlobalVariable's value and returns the new
// value, or nothing to leave the file as it is. The file is written only when the value changed.
// Returns the value read.
using VariableChange = std::function<std::optional<std::string>(const std::string& value)>;
std::string updateGlobalVariable(const std::filesystem::path& directory, std::string_view name,
                                 const VariableChange& change);

// The variables of the directory: the regular files whose names end in ".VAR", each named by
// its file name up to the first ".VAR", sorted; names that are refused or not code page 1252
// are left out. Empty when the directory cannot be read.
std::vector<std::string> globalVariableNames(const std::filesystem::path& directory);

}  // namespace labrix::variables
