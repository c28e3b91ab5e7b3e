#pragma once

#include <QStringList>
#include <QWidget>

#include <cstdint>

#include "base/message_port.h"
#include "document/objects.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace labrix::ui {

class CopySlotGrid;

// What the source controls offer to choose from.
struct SourceChoices {
    QStringList objectNames;    // the label's barcodes, then its texts
    QStringList fieldNames;     // of the label's data source
    QStringList variableNames;  // the global variables
};

// The tab "Variable" of the text settings: where the content comes from (`Daten`) with the
// settings of each source, and whether the text prints and repeats on every label. Only the
// controls of the chosen source are shown.
class TextSourceTab final : public QWidget {
    Q_OBJECT

public:
    TextSourceTab(const SourceChoices& choices, QWidget* parent = nullptr);

    void showSettings(const document::TextObject& text);
    // Writes what the controls hold into text: the source, its settings and the two switches.
    // The counter fields are read for "Increment" only, `Datum` and `AddTage` for "Datum" only
    // (`AddTage` while it is shown). A field that holds no whole number keeps its value; when
    // it belongs to the chosen source and there are messages, it is told there and gets the
    // focus instead, and the result is false.
    bool takeSettings(document::TextObject& text, base::MessagePort* messages);

    std::int32_t source() const;
    bool fieldChosen() const;

signals:
    void changed();

private:
    void showSourceControls();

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
