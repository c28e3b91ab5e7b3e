#pragma once

#include <QDialog>
#include <QStringList>

#include <cstdint>

#include "base/message_port.h"
#include "document/objects.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

namespace labrix::ui {

class LabelWindow;
class ObjectPreview;
class ColourSquare;
class SourceTab;

// The settings of a text ("Textdaten eingeben"): font, size, turn and position, the content,
// where the content comes from, and the alignment in a format frame, with the text drawn as it
// prints. It works on a copy: only OK changes what settings() gives, and only when the text has
// a content or a source that makes one.
class TextDialog final : public QDialog {
    Q_OBJECT

public:
    // The settings of text index of the window's label: an existing text's, or those a new text
    // (index one past the last) starts from.
    TextDialog(LabelWindow& window, std::int32_t index, const document::TextObject& settings);

    // The settings OK stored; until then those the dialog was opened with.
    const document::TextObject& settings() const { return settings_; }

    // Stores the controls when every entry is valid (else tells which one is not and stays
    // open). Closes as rejected, storing nothing, when the text would have no content.
    void accept() override;

private:
    QWidget* settingsTab();
    QWidget* framingTab();
    void showSettings();
    // Fills the style list for the chosen face, keeping the chosen style where it can.
    void showStyles();
    void showFaceSubstitute();
    void showSample();
    void enableControls();
    // Writes the controls into text. A whole-number entry that holds none keeps its value;
    // with messages it is told there and gets the focus instead, and the result is false.
    bool takeControls(document::TextObject& text, base::MessagePort* messages);
    // What OK would store, without reading the data source: drawn by the preview.
    void refreshPreview();

    LabelWindow& window_;
    const std::int32_t index_;
    const document::TextObject opened_;
    document::TextObject settings_;
    bool hasSource_ = false;  // the label has a data source with fields
    const QStringList faces_;
    bool showing_ = false;  // the controls are being filled: no preview yet

    QTabWidget* tabs_;
    QComboBox* face_;
    QLabel* substitute_;
    QComboBox* style_;
    QLineEdit* manualWeight_;
    QCheckBox* underline_;
    QCheckBox* strikeOut_;
    ColourSquare* colour_;
    QDoubleSpinBox* size_;
    QDoubleSpinBox* width_;
    QSpinBox* spacing_;
    QComboBox* turn_;
    QDoubleSpinBox* x_;
    QDoubleSpinBox* y_;
    QLabel* sample_;
    QWidget* contentTab_;
    QPlainTextEdit* content_;
    SourceTab* sourceTab_;
    QCheckBox* align_;
    QComboBox* frame_;
    QButtonGroup* alignment_;
    ObjectPreview* preview_;
};

}  // namespace labrix::ui
