#pragma once

#include <QDialog>

#include "app/program_options.h"

class QCheckBox;
class QLineEdit;

namespace labrix::ui {

// "Programm-Einstellungen": the two program-wide locks and the database administration program.
// It edits a copy of the options; whoever opened it takes options() after OK.
class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(QWidget* parent, const app::ProgramOptions& options);

    app::ProgramOptions options() const;

private:
    void chooseProgram();

    QCheckBox* objectsLocked_;
    QCheckBox* savingLocked_;
    QLineEdit* program_;
};

}  // namespace labrix::ui
