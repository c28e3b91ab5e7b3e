#pragma once

#include <QWidget>

#include <cstdint>

#include "base/message_port.h"
#include "document/source_fields.h"
#include "ui/source_choices.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace labrix::ui {

class CopySlotGrid;

// The tab "Variable" of the text and barcode settings: where the content comes from (`Daten`)
// with the settings of each source, and whether the object prints and repeats on every label.
// Only the controls of the chosen source are shown; the value format is a text's only.
class SourceTab final : public QWidget {
    Q_OBJECT

public:
    enum class ValueFormats { Offered, None };

    SourceTab(const SourceChoices& choices, ValueFormats valueFormats, QWidget* parent = nullptr);

    void showSettings(const document::SourceFields& fields);
    // Writes what the controls hold into fields: the source, its settings and the two switches.
    // The counter fields are read for "Increment" only, `Datum` and `AddTage` for "Datum" only
    // (`AddTage` while it is shown). A field that holds no whole number keeps its value; when
    // it belongs to the chosen source and there are messages, it is told there and gets the
    // focus instead, and the result is false.
    bool takeSettings(document::SourceFields& fields, base::MessagePort* messages);

    std::int32_t source() const;
    bool fieldChosen() const;

signals:
    void changed();

private:
    void showSourceControls();

    const bool offersValueFormats_;

    QButtonGroup* source_;
    QLineEdit* prompt_;
    QLineEdit* counterStart_;
    QLineEdit* counterLength_;
    QLineEdit* counterStep_;
    QLineEdit* counterEvery_;
    QComboBox* field_;
    CopySlotGrid* copyGrid_;
    QListWidget* linkList_;
    QComboBox* dateFormat_;
    QLineEdit* addDays_;
    QCheckBox* global_;
    QComboBox* globalName_;
    QComboBox* valueFormat_;
    QLineEdit* formatString_;
    QCheckBox* notPrinted_;
    QCheckBox* duplicated_;
    // Rows of a caption and its control, shown and hidden together.
    QWidget* promptRow_;
    QWidget* counterRows_;
    QWidget* fieldRow_;
    QWidget* copyRow_;
    QWidget* linkRow_;
    QWidget* dateRow_;
    QWidget* addDaysRow_;
    QWidget* globalRow_;
    QWidget* globalCaption_;  // the variable's caption where no tick box stands before it
    QWidget* valueFormatRow_;
    QWidget* formatStringRow_;
};

}  // namespace labrix::ui
