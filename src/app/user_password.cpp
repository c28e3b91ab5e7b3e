/*
 * Checks an entry against the administrator hash and the stored user password, and after a passing
 * check replaces a user password still in the older byte-shifted form with its hash; changing the
 * password stores only the hash.
 */
#include "app/user_password.h"

#include <optional>
#include <string>

#include "app/password_hash.h"
#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "base/cp1252.h"

namespace labrix::app {

namespace {

// The older stored form, code page 1252 bytes each 15 higher, as UTF-8 text.
std::string decodeOlderForm(std::string_view stored) {
    std::string decoded(stored);
    // Unsigned arithmetic wraps, so byte 0x50 becomes 0x41 and byte 0x05 becomes 0xF6.
    for (char& c : decoded) c = static_cast<char>(static_cast<unsigned char>(c) - 15);
    return base::cp1252ToUtf8(decoded);
}

bool storeHashed(TFormPosReg& store, std::string_view password) {
    const std::optional<std::string> hashed = hashPassword(password);
    return hashed && writeSetting(store, kUserPassword, *hashed);
}

}  // namespace

bool passwordOpens(TFormPosReg& store, std::string_view administratorPassword,
                   std::string_view entry) {
    const std::string stored = readSetting(store, kUserPassword);
    // A non-empty value that is not in hash form is taken as the older form.
    const bool olderForm = !stored.empty() && !isPasswordHash(stored);
    const std::string olderPassword = olderForm ? decodeOlderForm(stored) : std::string();

    const bool opens = passwordMatchesHash(entry, administratorPassword) ||
                       (olderForm ? equalInConstantTime(entry, olderPassword)
                                  : passwordMatchesHash(entry, stored));
    // A failed migration is not reported: the older form keeps working.
    if (opens && olderForm) storeHashed(store, olderPassword);
    return opens;
}

PasswordChange changeUserPassword(TFormPosReg& store, std::string_view entry,
                                  std::string_view repetition) {
    if (entry != repetition) return PasswordChange::EntriesDiffer;
    return storeHashed(store, entry) ? PasswordChange::Stored : PasswordChange::NotStored;
}

}  // namespace labrix::app
