#pragma once

#include <filesystem>

#include "session/label_loading.h"
#include "session/session_settings.h"

namespace labrix::cli {

// The shared settings of the headless tool, from the user's settings file, with the working
// directory as the start directory.
session::SessionSettings cliSessionSettings();

// Loads a label file as the designer would, headless: messages go to stderr and dates come from
// the system clock. Throws CommandFailure when the file cannot be read or is no label.
session::LoadedLabel loadLabelFile(const std::filesystem::path& path,
                                   const session::SessionSettings& settings = cliSessionSettings());

}  // namespace labrix::cli
