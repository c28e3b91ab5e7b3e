#pragma once

#include <filesystem>
#include <string>

namespace labrix::app {

// The administrator password belongs to the installation, not to the user's settings: its
// stored form (password_hash.h) is the first line of a file that only the administrator may
// write. labrix-cli hash-password makes that line.
inline constexpr const char* kAdministratorPasswordFile = "/etc/labrix/admin-password";

// The stored form of the administrator password; empty, so that no entry matches it, when the
// file is missing or unreadable or its first line is not a hashed password (a password in
// clear text is never taken).
std::string readAdministratorPassword(const std::filesystem::path& file);

}  // namespace labrix::app
