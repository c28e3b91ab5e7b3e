#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace labrix::base {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Writes bytes to a temporary file beside the target, flushes it to disk and renames it over
// the target. When any step fails the target is left as it was and false is returned.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace labrix::base
