/*
 * A dialog with two masked entries for a new user password. accept passes both texts and the
 * settings to app::changeUserPassword. The dialog closes on any result except EntriesDiffer; on
 * that result it stays open with the entries as typed.
 */
#include "ui/user_password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/user_password.h"
#include "ui/dialog_buttons.h"

namespace labrix::ui {

namespace {

// Creates a masked line edit owned by parent. The caption becomes its accessible name, and the
// constructor reuses that name as the visible row label.
QLineEdit* hiddenEntry(QWidget& parent, const char* name, const QString& caption) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(caption);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

}  // namespace

UserPasswordDialog::UserPasswordDialog(QWidget* parent, app::TFormPosReg& settings)
    : QDialog(parent),
      settings_(settings),
      password_(hiddenEntry(*this, "Edit1", QStringLiteral("Passwort"))),
      repetition_(hiddenEntry(*this, "Edit2", QStringLiteral("Wiederholen"))) {
    setWindowTitle(QStringLiteral("Benutzer-Passwort \u00E4ndern:"));
    auto* entries = new QFormLayout;
    // The row label is read back from the accessible name, so the caption users see and the name
    // assistive tools read stay the same.
    entries->addRow(password_->accessibleName(), password_);
    entries->addRow(repetition_->accessibleName(), repetition_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entries);
    layout->addWidget(okCancelButtons(*this));
}

void UserPasswordDialog::accept() {
    const app::PasswordChange change = app::changeUserPassword(
        settings_, password_->text().toStdString(), repetition_->text().toStdString());
    // A password that could not be stored leaves the old one in force, without a word.
    if (change != app::PasswordChange::EntriesDiffer) QDialog::accept();
}

}  // namespace labrix::ui
