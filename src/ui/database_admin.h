#pragma once

#include <QDialog>

#include "app/form_pos_reg.h"

class QLineEdit;

namespace labrix::ui {

// "Nicht Gefunden!": the database administration program could not be started. "Durchsuchen"
// picks another, which is stored in the settings at once; OK tries the path shown.
class ProgramNotFoundDialog final : public QDialog {
    Q_OBJECT

public:
    ProgramNotFoundDialog(const QString& program, app::TFormPosReg& settings, QWidget* parent);

    QString program() const;
    // A program picked with "Durchsuchen" (also for tests, which pick without the file dialog).
    void takeProgram(const QString& program);

private:
    void browse();

    app::TFormPosReg& settings_;
    QLineEdit* program_;
};

// "BDE" in the menu "Tools": starts the database administration program of the settings as a
// program of its own, without a shell. When it cannot be started, "Nicht Gefunden!" asks for
// another until one starts or the user cancels.
void startDatabaseAdmin(app::TFormPosReg& settings, QWidget* parent);

}  // namespace labrix::ui
