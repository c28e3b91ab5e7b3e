/*
 * Each check opens a new entry dialog and passes the typed text to passwordOpens, along with the
 * settings and the administrator password read from its file. changeUserPassword opens the user
 * password dialog only after such a check has passed.
 */
#include "ui/password_gate.h"

#include "app/administrator_password.h"
#include "app/user_password.h"
#include "ui/password_entry_dialog.h"
#include "ui/user_password_dialog.h"

namespace labrix::ui {

bool PasswordGate::check(QWidget* parent) {
    PasswordEntryDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    return app::passwordOpens(settings_, app::readAdministratorPassword(administratorPasswordFile_),
                              dialog.entry().toStdString());
}

void PasswordGate::changeUserPassword(QWidget* parent) {
    if (!check(parent)) return;
    UserPasswordDialog dialog(parent, settings_);
    dialog.exec();
}

}  // namespace labrix::ui
