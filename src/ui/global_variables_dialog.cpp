/*
 * Edits named global variables that are stored in a chosen directory, and remembers that
 * directory. setDirectory is the only place where the directory changes. It updates the path
 * label, moves the tree's current item without re-entering directoryChosen, and informs the caller
 * through directoryChanged_. It then refills the name list and the shown value. Loading and saving
 * go through the variable manager, which reports errors in message boxes. OK writes the directory
 * into the settings, and every close saves the window's place.
 */
#include "ui/global_variables_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include <optional>
#include <string>

#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "base/cp1252.h"
#include "ui/dialog_buttons.h"
#include "ui/main_window_place.h"
#include "ui/message_boxes.h"
#include "ui/texts.h"
#include "variables/global_variables.h"
#include "variables/variable_manager.h"

namespace labrix::ui {

namespace {

QString shownPath(const std::filesystem::path& directory) {
    // The text is read as UTF-8, as accept also does when it converts directory_.string().
    return QString::fromStdString(directory.string());
}

}  // namespace

GlobalVariablesDialog::GlobalVariablesDialog(QWidget* parent, app::TFormPosReg& settings,
                                             const std::filesystem::path& directory,
                                             DirectoryChanged directoryChanged)
    : QDialog(parent),
      settings_(settings),
      directoryChanged_(std::move(directoryChanged)),
      names_(new QComboBox(this)),
      value_(new QPlainTextEdit(this)),
      directoryShown_(new QLabel(this)),
      directories_(new QFileSystemModel(this)),
      directoryTree_(new QTreeView(this)) {
    setWindowTitle(QStringLiteral("Globale Variablen verwalten"));
    setObjectName(QString::fromLatin1(app::kGlobalVariableDialogName));
    resize(600, 420);  // until the dialog has a place of its own

    names_->setObjectName(QStringLiteral("VarComboBox"));
    names_->setAccessibleName(QStringLiteral("Variable"));
    names_->setEditable(true);
    // A typed name is kept as typed; it joins the list once it is saved.
    names_->setInsertPolicy(QComboBox::NoInsert);
    // textActivated fires only when the user picks or confirms a name. setDirectory therefore
    // loads the first value itself.
    connect(names_, &QComboBox::textActivated, this, &GlobalVariablesDialog::loadValue);
    value_->setObjectName(QStringLiteral("Memo1"));
    value_->setAccessibleName(QStringLiteral("Wert"));
    auto* saveButton = new QPushButton(QStringLiteral("Speichern"), this);
    saveButton->setObjectName(QStringLiteral("Speichern"));
    saveButton->setAccessibleName(saveButton->text());
    saveButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &GlobalVariablesDialog::save);

    auto* pathCaption = new QLabel(QStringLiteral("Pfad f\u00FCr Globale Variablen:"), this);
    pathCaption->setObjectName(QStringLiteral("Label1"));
    directoryShown_->setObjectName(QStringLiteral("Label2"));
    directoryShown_->setAccessibleName(pathCaption->text());
    directoryShown_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    directories_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Watching from the file system root lets the tree reach any directory.
    directories_->setRootPath(QDir::rootPath());
    directoryTree_->setObjectName(QStringLiteral("DirectoryListBox1"));
    directoryTree_->setAccessibleName(QStringLiteral("Verzeichnis"));
    directoryTree_->setModel(directories_);
    directoryTree_->setRootIndex(directories_->index(QDir::rootPath()));
    directoryTree_->header()->hide();
    // QFileSystemModel also has size, type and date columns. Hiding every column after the first
    // leaves only the names.
    for (int column = 1; column < directories_->columnCount(); ++column)
        directoryTree_->hideColumn(column);
    connect(directoryTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GlobalVariablesDialog::directoryChosen);

    auto* layout = new QGridLayout(this);
    layout->addWidget(names_, 0, 0);
    layout->addWidget(value_, 1, 0, 3, 1);
    layout->addWidget(saveButton, 4, 0, Qt::AlignLeft);
    layout->addWidget(pathCaption, 0, 1);
    layout->addWidget(directoryShown_, 1, 1);
    layout->addWidget(directoryTree_, 2, 1, 3, 1);
    layout->addWidget(okCancelButtons(*this, true), 5, 0, 1, 2);
    // Row 3 takes the spare height. Both the value editor (rows 1 to 3) and the directory tree
    // (rows 2 to 4) span it.
    layout->setRowStretch(3, 1);

    restoreWindowPlace(*this, app::kGlobalVariableDialogName, settings_);
    // This call comes last, once every widget exists, so the tree, the callback and the name list
    // all start from the given directory.
    setDirectory(directory);
}

void GlobalVariablesDialog::setDirectory(const std::filesystem::path& directory) {
    directory_ = directory;
    directoryShown_->setText(shownPath(directory));
    // The model is searched by absolute path. When no valid index comes back, the tree is left as
    // it is.
    const QModelIndex shown = directories_->index(QDir(shownPath(directory)).absolutePath());
    if (shown.isValid() && shown != directoryTree_->currentIndex()) {
        // Blocking the selection model's signals keeps setCurrentIndex from calling
        // directoryChosen and re-entering this method.
        const QSignalBlocker quiet(directoryTree_->selectionModel());
        directoryTree_->setCurrentIndex(shown);
        directoryTree_->scrollTo(shown);
    }
    // The callback runs on every change, including the first one from the constructor.
    if (directoryChanged_) directoryChanged_(directory_);

    // Refilling the list makes its first name current, and that name's value is loaded at once.
    names_->clear();
    for (const std::string& name : variables::globalVariableNames(directory_))
        names_->addItem(fromCp1252(name));
    loadValue(names_->currentText());
}

void GlobalVariablesDialog::directoryChosen(const QModelIndex& current) {
    // The model path is converted through toStdString, which gives UTF-8.
    if (current.isValid()) setDirectory(directories_->filePath(current).toStdString());
}

// A failed load leaves the value shown as it was.
void GlobalVariablesDialog::loadValue(const QString& name) {
    MessageBoxes messages(this);
    if (const std::optional<std::string> value =
            variables::loadManagedVariable(directory_, toCp1252(name), messages))
        value_->setPlainText(editableLines(*value));
}

void GlobalVariablesDialog::save() {
    MessageBoxes messages(this);
    const QString name = names_->currentText();
    const variables::ManagedSave saved = variables::saveManagedVariable(
        directory_, toCp1252(name), storedLines(value_->toPlainText()), messages);
    // A name is added only for a newly created variable, and only when the exact name is not
    // listed yet. Overwriting an existing variable leaves the list unchanged.
    if (saved == variables::ManagedSave::Created && names_->findText(name) < 0) {
        names_->addItem(name);
        names_->setCurrentText(name);
    }
}

void GlobalVariablesDialog::accept() {
    // The directory is stored in code page 1252, converted from the UTF-8 of its string.
    app::writeSetting(settings_, app::kGlobalDirectory, base::utf8ToCp1252(directory_.string()));
    QDialog::accept();
}

void GlobalVariablesDialog::done(int result) {
    // OK, Cancel and closing all pass through done, so the window's place is saved in every case.
    saveWindowPlace(*this, app::kGlobalVariableDialogName, settings_);
    QDialog::done(result);
}

}  // namespace labrix::ui
