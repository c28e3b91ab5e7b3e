#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/message_port.h"

namespace labrix::variables {

// The rules of the window in which the user views, creates and changes global variables.
// Names and values are code page 1252; a value's lines are separated by CR LF.

// The value of the variable chosen in the window. Nothing for an empty name; nothing, after the
// error "<name>.VAR Variable nicht vorhanden!", when its file cannot be read.
std::optional<std::string> loadManagedVariable(const std::filesystem::path& directory,
                                               std::string_view name, base::MessagePort& messages);

enum class ManagedSave {
    NoName,    // the name is empty: nothing happens
    Declined,  // the variable exists and the user kept it
    Replaced,  // the variable existed and holds the value now
    Created,   // a new variable holds the value
    Failed,    // the file could not be written (or the name cannot be a file): the user was told
};

// Saves the value under the name. An existing variable is replaced only when the user answers
// Yes to "Format überschreiben?". A file that cannot be written, or a name that cannot be a
// file name on every system (one holding ? * " < > |), gives the error
// "Speichern nicht möglich!".
ManagedSave saveManagedVariable(const std::filesystem::path& directory, std::string_view name,
                                std::string_view value, base::MessagePort& messages);

}  // namespace labrix::variables
