#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace labrix::app {

// The stored form of a password: an Argon2id hash in the standard encoded string
// ("$argon2id$v=19$m=...,t=...,p=...$<salt>$<hash>"), which keeps its own random salt and
// cost parameters, so no two stores of one password look alike. Passwords are UTF-8.

// The stored form of the password; nothing when hashing fails (it needs tens of megabytes).
std::optional<std::string> hashPassword(std::string_view password);

// Whether the stored value is in the hashed form at all.
bool isPasswordHash(std::string_view stored);

// Whether the password hashes to the stored form, compared in constant time. A value that is
// not in the hashed form matches nothing.
bool passwordMatchesHash(std::string_view password, std::string_view stored);

// Whether two texts are equal, in a time that tells nothing of where they differ or how long
// they are.
bool equalInConstantTime(std::string_view a, std::string_view b);

}  // namespace labrix::app
