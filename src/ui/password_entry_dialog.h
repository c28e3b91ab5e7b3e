#pragma once

#include <QDialog>

class QLineEdit;

namespace labrix::ui {

// "Password-Eingabe": asks for the password that opens the settings and the change of the user
// password. Each use is a new dialog, so the entry always starts empty.
class PasswordEntryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PasswordEntryDialog(QWidget* parent);

    QString entry() const;

private:
    QLineEdit* password_;
};

}  // namespace labrix::ui
