#pragma once

#include <filesystem>

#include "app/form_pos_reg.h"

class QWidget;

namespace labrix::ui {

// The password that guards the settings and the user password: asked for in
// "Password-Eingabe", opened by the administrator password of the installation or the user
// password of the settings. Neither is kept between commands: both are read at each check.
class PasswordGate {
public:
    PasswordGate(app::TFormPosReg& settings, std::filesystem::path administratorPasswordFile)
        : settings_(settings), administratorPasswordFile_(std::move(administratorPasswordFile)) {}

    // Asks for the password; true when it opens. "Abbrechen" or a wrong password: false, and
    // nothing is shown or changed.
    bool check(QWidget* parent);

    // After a passed check, lets the user choose a new user password.
    void changeUserPassword(QWidget* parent);

private:
    app::TFormPosReg& settings_;
    std::filesystem::path administratorPasswordFile_;
};

}  // namespace labrix::ui
