#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>

#include "app/form_pos_reg.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QTreeView;

namespace labrix::ui {

// "Globale Variablen verwalten": shows the variables of a directory, loads the one chosen from
// the list, saves the value under the name typed or chosen, and chooses the directory. A new
// directory is in force at once (directoryChanged tells the program), also when the dialog is
// then cancelled; only OK makes it the setting for later runs. The dialog keeps its place.
class GlobalVariablesDialog final : public QDialog {
    Q_OBJECT

public:
    using DirectoryChanged = std::function<void(const std::filesystem::path& directory)>;

    GlobalVariablesDialog(QWidget* parent, app::TFormPosReg& settings,
                          const std::filesystem::path& directory,
                          DirectoryChanged directoryChanged);

    const std::filesystem::path& directory() const { return directory_; }
    // As choosing the directory in the tree: the list is filled anew and the value of the name
    // it then shows is loaded.
    void setDirectory(const std::filesystem::path& directory);

    void accept() override;
    void done(int result) override;

private:
    void directoryChosen(const QModelIndex& current);
    void loadValue(const QString& name);
    void save();

    app::TFormPosReg& settings_;
    DirectoryChanged directoryChanged_;
    std::filesystem::path directory_;
    QComboBox* names_;
    QPlainTextEdit* value_;
    QLabel* directoryShown_;
    QFileSystemModel* directories_;
    QTreeView* directoryTree_;
};

}  // namespace labrix::ui
