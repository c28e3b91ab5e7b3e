#pragma once

#include <string_view>

#include "app/form_pos_reg.h"

namespace labrix::app {

// Two passwords open the settings and the change of the user password: the administrator
// password of the installation, which always works, and the user password kept in the
// settings (`Passwort`). The user password is stored in the hashed form of password_hash.h.
// An older form is still read: every character's code raised by 15 (modulo 256). Entries are
// UTF-8 and letter case counts.

// Whether the entry opens the guarded commands. administratorPassword is the stored form of
// the administrator password, empty when the installation has none. Missing or empty
// `Passwort`: no user password is set. A user password still in the older form is stored
// anew in the hashed form once a check passes, so its reversible form does not outlive the
// first use; a failed check changes nothing.
bool passwordOpens(TFormPosReg& store, std::string_view administratorPassword,
                   std::string_view entry);

enum class PasswordChange {
    Stored,         // the entry is the user password from now on
    EntriesDiffer,  // the entry and its repetition differ: nothing changed
    NotStored,      // hashing or writing failed: the old password stays in force
};

// Makes the entry (the empty one too) the user password when its repetition equals it.
PasswordChange changeUserPassword(TFormPosReg& store, std::string_view entry,
                                  std::string_view repetition);

}  // namespace labrix::app
