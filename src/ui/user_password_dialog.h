#pragma once

#include <QDialog>

#include "app/form_pos_reg.h"

class QLineEdit;

namespace labrix::ui {

// "Benutzer-Passwort ändern:": the new user password and its repetition. OK stores the
// password when both entries agree and otherwise keeps the dialog open with the entries as
// typed; "Abbrechen" changes nothing.
class UserPasswordDialog final : public QDialog {
    Q_OBJECT

public:
    UserPasswordDialog(QWidget* parent, app::TFormPosReg& settings);

    void accept() override;

private:
    app::TFormPosReg& settings_;
    QLineEdit* password_;
    QLineEdit* repetition_;
};

}  // namespace labrix::ui
