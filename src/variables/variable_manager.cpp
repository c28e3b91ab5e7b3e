/*
 * Loads and saves global variables for the variable window, reporting problems through the given
 * MessagePort. Loading reads the variable's file and shows an error when the file cannot be read.
 * Saving checks the name first, then asks before replacing an existing variable, and writes only
 * after both checks pass.
 */
#include "variables/variable_manager.h"

#include "variables/global_variables.h"

namespace labrix::variables {

namespace {

constexpr std::string_view kMissingVariable = ".VAR Variable nicht vorhanden!";
constexpr std::string_view kOverwriteQuestion =
    "Format \xFC"
    "berschreiben?";
constexpr std::string_view kCannotSave = "Speichern nicht m\xF6glich!";

// What file names elsewhere cannot hold, so that a variable made here also serves programs on
// other systems sharing the directory. A typed character that code page 1252 lacks has
// become '?' and is refused with them.
bool isPortableName(std::string_view name) {
    return name.find_first_of("?*\"<>|") == std::string_view::npos;
}

bool variableExists(const std::filesystem::path& directory, std::string_view name) {
    const std::optional<std::filesystem::path> path = globalVariablePath(directory, name);
    std::error_code error;
    // A failed existence check sets error and returns false. The variable then counts as absent,
    // so no overwrite question is asked and the write itself decides the outcome.
    return path && std::filesystem::exists(*path, error);
}

ManagedSave cannotSave(base::MessagePort& messages) {
    messages.show(base::MessageKind::Error, kCannotSave, base::Buttons::Ok);
    return ManagedSave::Failed;
}

}  // namespace

std::optional<std::string> loadManagedVariable(const std::filesystem::path& directory,
                                               std::string_view name, base::MessagePort& messages) {
    // An empty name returns without showing any message.
    if (name.empty()) return std::nullopt;
    std::optional<std::string> value = readVariableFile(directory, name);
    if (!value)
        messages.show(base::MessageKind::Error, std::string(name) + std::string(kMissingVariable),
                      base::Buttons::Ok);
    return value;
}

ManagedSave saveManagedVariable(const std::filesystem::path& directory, std::string_view name,
                                std::string_view value, base::MessagePort& messages) {
    if (name.empty()) return ManagedSave::NoName;
    if (!isPortableName(name)) return cannotSave(messages);
    const bool exists = variableExists(directory, name);
    // Any answer other than Yes keeps the existing variable.
    if (exists && messages.show(base::MessageKind::Warning, kOverwriteQuestion,
                                base::Buttons::YesNo) != base::Answer::Yes)
        return ManagedSave::Declined;
    if (!writeGlobalVariable(directory, name, value)) return cannotSave(messages);
    // exists was read before the write, which is how Replaced is told apart from Created.
    return exists ? ManagedSave::Replaced : ManagedSave::Created;
}

}  // namespace labrix::variables
