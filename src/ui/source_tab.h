#pragma once

#include <QWidget>

#include "ui/source_choices.h"
#include "ui/source_fields.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace labrix::ui {

class CopyGrid;

// The tab "Variable" of the text and barcode settings: the source of the content in the radio
// group "Daten" and the settings of that source; the other sources' controls are hidden.
class SourceTab final : public QWidget {
    Q_OBJECT

public:
    explicit SourceTab(const SourceChoices& choices, QWidget* parent = nullptr);

    void load(const SourceFields& fields);
    // The loaded fields with what the controls say.
    SourceFields fields() const;
    // "Datenbank" may leave the content empty when a field of the data source is chosen.
    bool databaseFieldChosen() const;

signals:
    void changed();

private:
    void showControlsOfSource();

    SourceFields loaded_;
    QButtonGroup* source_;
    QLineEdit* bezeichnung_;
    QSpinBox* abZeichen_;
    QSpinBox* zaehlLaenge_;
    QSpinBox* schritt_;
    QSpinBox* aendernAlle_;
    QCheckBox* global_;
    QLabel* globalLabel_;
    QComboBox* globalName_;
    QComboBox* field_;
    QComboBox* date_;
    QSpinBox* addDays_;
    QListWidget* linked_;
    CopyGrid* copyGrid_;
    QCheckBox* notPrinted_;
    QCheckBox* duplicated_;
};

}  // namespace labrix::ui
