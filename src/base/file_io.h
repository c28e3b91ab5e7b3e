#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace labrix::base {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Why a file cannot be read: "cannot read PATH: REASON" (no such file, a directory, no
// permission, ...), for messages.
std::string readFailure(const std::filesystem::path& path);

// Writes bytes to a temporary file beside the target, flushes it to disk and renames it over
// the target. When any step fails the target is left as it was, false is returned and why
// (when given) tells the system's reason.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* why = nullptr);

}  // namespace labrix::base
