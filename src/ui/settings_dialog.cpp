/*
 * Builds a two-tab dialog that edits a copy of the program options. The "Einstellungen" tab holds
 * two lock check boxes, and the "Verzeichnissse" tab holds a line edit for the database
 * administration program with a browse button. The constructor fills the controls from the options
 * passed in, and chooseProgram may replace the program path. options() reads all three controls
 * back into a fresh ProgramOptions, turning the path from Qt text into Windows-1252 bytes. The
 * dialog keeps no other state, so options() reflects whatever the controls show when it is called.
 */
#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Creates a check box owned by parent, with an object name to find it by and the caption as its
// accessible name.
QCheckBox* checkBox(QWidget& parent, const char* name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, &parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setChecked(checked);
    return box;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent, const app::ProgramOptions& options)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Programm-Einstellungen"));
    auto* pages = new QTabWidget(this);
    pages->setAccessibleName(windowTitle());

    auto* locks = new QWidget(pages);
    objectsLocked_ = checkBox(*locks, "ObjektStatisch", QStringLiteral("Objekte statisch"),
                              options.objectsLocked);
    savingLocked_ = checkBox(*locks, "DatenSpeichern", QStringLiteral("Daten Speichern sperren"),
                             options.savingLocked);
    auto* lockLayout = new QVBoxLayout(locks);
    lockLayout->addWidget(objectsLocked_);
    lockLayout->addWidget(savingLocked_);
    lockLayout->addStretch();
    pages->addTab(locks, QStringLiteral("Einstellungen"));

    auto* directories = new QWidget(pages);
    auto* caption = new QLabel(QStringLiteral("BDE-Programm"), directories);
    // The stored path is Windows-1252 bytes; fromCp1252 turns it into Qt text here, and options()
    // turns it back with toCp1252.
    program_ = new QLineEdit(fromCp1252(options.databaseAdminProgram), directories);
    program_->setObjectName(QStringLiteral("BDEName"));
    program_->setAccessibleName(caption->text());
    caption->setBuddy(program_);
    auto* browse = new QPushButton(QStringLiteral("..."), directories);
    browse->setObjectName(QStringLiteral("BDESuchen"));
    browse->setAccessibleName(QStringLiteral("BDE-Programm suchen"));
    connect(browse, &QPushButton::clicked, this, &SettingsDialog::chooseProgram);
    auto* programRow = new QHBoxLayout;
    programRow->addWidget(program_);
    programRow->addWidget(browse);
    auto* directoryLayout = new QVBoxLayout(directories);
    directoryLayout->addWidget(caption);
    directoryLayout->addLayout(programRow);
    directoryLayout->addStretch();
    pages->addTab(directories, QStringLiteral("Verzeichnissse"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(okCancelButtons(*this, true));
}

app::ProgramOptions SettingsDialog::options() const {
    // The values follow the member order of ProgramOptions' aggregate initialisation: the objects
    // lock, the saving lock, then the program path.
    return {objectsLocked_->isChecked(), savingLocked_->isChecked(), toCp1252(program_->text())};
}

// Any program the user may run serves: the file dialog shows executable files only.
void SettingsDialog::chooseProgram() {
    // The path currently in the field is the dialog's starting point, so browsing opens near the
    // program already chosen.
    QFileDialog dialog(this, QStringLiteral("BDE-Programm"), program_->text(),
                       QStringLiteral("Ausf\u00FChrbare Dateien (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Directories stay listed so the user can move between folders, QDir::Executable limits the
    // files to those with execute permission, and NoDotAndDotDot hides "." and "..".
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    // A cancelled dialog or an empty selection leaves the path as it was; otherwise the first
    // selected file replaces it.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        program_->setText(dialog.selectedFiles().front());
}

}  // namespace labrix::ui
