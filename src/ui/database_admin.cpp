/*
 * Starts the database administration program named in the settings and asks for another path for
 * as long as it will not start. startDatabaseAdmin reads the path and tries to start it detached.
 * When the path is empty or the start fails, it shows ProgramNotFoundDialog with the current path.
 * A file picked through Durchsuchen is written to the settings at once by takeProgram, while a
 * path only typed into the field is tried but not stored.
 */
#include "ui/database_admin.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "ui/dialog_buttons.h"
#include "ui/texts.h"

namespace labrix::ui {

ProgramNotFoundDialog::ProgramNotFoundDialog(const QString& program, app::TFormPosReg& settings,
                                             QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setWindowTitle(QStringLiteral("Nicht Gefunden!"));
    setObjectName(QStringLiteral("DurchsuchenFrm"));
    auto* notFound = new QLabel(QStringLiteral("Datei nicht gefunden!"), this);
    program_ = new QLineEdit(program, this);
    program_->setAccessibleName(QStringLiteral("Programm"));
    notFound->setBuddy(program_);

    QDialogButtonBox* buttons = okCancelButtons(*this);
    QPushButton* browse =
        buttons->addButton(QStringLiteral("Durchsuchen"), QDialogButtonBox::ActionRole);
    browse->setAccessibleName(browse->text());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notFound);
    layout->addWidget(program_);
    layout->addWidget(buttons);
    // Fixed width of 420, height taken from the layout.
    resize(420, sizeHint().height());

    connect(browse, &QPushButton::clicked, this, &ProgramNotFoundDialog::browse);
}

QString ProgramNotFoundDialog::program() const {
    return program_->text();
}

void ProgramNotFoundDialog::browse() {
    const QFileInfo current(program_->text());
    // Opens in the folder of the current path when that path exists, otherwise in the home folder.
    QFileDialog dialog(this, QStringLiteral("Durchsuchen"),
                       current.exists() ? current.absolutePath() : QDir::homePath(),
                       QStringLiteral("Ausf\u00FChrbare Dateien (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // selectedFiles is checked for emptiness before front is taken; a cancelled dialog changes
    // nothing.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        takeProgram(dialog.selectedFiles().front());
}

void ProgramNotFoundDialog::takeProgram(const QString& program) {
    program_->setText(program);
    // Stored immediately, before the user presses OK, so even a later cancel keeps the picked path
    // in the settings.
    app::writeSetting(settings_, app::kDatabaseAdminProgram, toCp1252(program));
}

void startDatabaseAdmin(app::TFormPosReg& settings, QWidget* parent) {
    QString program = fromCp1252(app::readSetting(settings, app::kDatabaseAdminProgram));
    // The path is the program itself: nothing in it is read by a shell.
    while (program.isEmpty() || !QProcess::startDetached(program, {})) {
        ProgramNotFoundDialog dialog(program, settings, parent);
        if (dialog.exec() != QDialog::Accepted) return;
        program = dialog.program();
    }
}

}  // namespace labrix::ui
