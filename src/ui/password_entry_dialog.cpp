/*
 * Lays out a caption, a masked line edit and the OK and "Abbrechen" buttons in one column; entry
 * reads the typed text back.
 */
#include "ui/password_entry_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"

namespace labrix::ui {

PasswordEntryDialog::PasswordEntryDialog(QWidget* parent)
    : QDialog(parent), password_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Password-Eingabe"));
    auto* caption = new QLabel(QStringLiteral("Pa\u00DFwort eingeben:"), this);
    // Through the buddy, the caption's shortcut focuses the entry, and the same text names the
    // entry for screen readers.
    caption->setBuddy(password_);
    password_->setObjectName(QStringLiteral("Password"));
    password_->setAccessibleName(caption->text());
    // Password echo hides the typed characters.
    password_->setEchoMode(QLineEdit::Password);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(password_);
    layout->addWidget(okCancelButtons(*this));
}

QString PasswordEntryDialog::entry() const {
    return password_->text();
}

}  // namespace labrix::ui
