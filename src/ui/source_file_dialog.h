#pragma once

#include <QDialog>

#include "datasource/definition/source_file_choice.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace labrix::ui {

// The source dialog of "Standard" ("AdoFrm"): "..." chooses the database file, whose tables the
// list "Tabelle auswählen:" shows (a file table is its own only table); OK needs a table. For a
// text file it shows how the file is read: its separator and code page.
class SourceFileDialog final : public QDialog {
    Q_OBJECT

public:
    SourceFileDialog(datasource::SourceFileChoice& choice, QWidget* parent);

    // The file chosen with "..." (also for tests, which choose without the file dialog).
    void takeFile(const QString& path);

protected:
    void accept() override;

private:
    void browse();
    void showTextFormat();

    datasource::SourceFileChoice& choice_;
    QLineEdit* database_;
    QListWidget* tables_;
    QFormLayout* textFormat_;
    QLabel* separator_;
    QLabel* codePage_;
};

}  // namespace labrix::ui
