#pragma once

#include <QDialog>

#include <cstdint>

#include "base/message_port.h"
#include "document/label_document.h"
#include "ui/message_boxes.h"
#include "ui/source_choices.h"

class QTabWidget;

namespace labrix::ui {

class BarcodeSettingsTab;
class ObjectPreview;
class SourceTab;

// What the barcode dialog needs of the label it opens over.
struct BarcodeDialogSetup {
    std::int32_t index = 0;  // the barcode's number, for the caption
    std::int32_t printerPixelsPerInch = 300;
    SourceChoices choices;
};

// "Barcodedaten eingeben": the settings of one barcode on the tabs "Einstellungen" and
// "Variable", with a preview drawn as the printer will draw them. It edits a copy: only what
// settings() returns after OK counts.
class BarcodeDialog final : public QDialog {
    Q_OBJECT

public:
    // Messages go to messages, or to message boxes over the dialog.
    BarcodeDialog(const document::LabelDocument& label, const BarcodeDialogSetup& setup,
                  QWidget* parent, base::MessagePort* messages = nullptr);
    ~BarcodeDialog() override;

    void load(const document::BarcodeObject& barcode);
    // The loaded barcode with what the controls say.
    document::BarcodeObject settings() const;

    BarcodeSettingsTab& settingsTab() { return *settingsTab_; }
    SourceTab& sourceTab() { return *sourceTab_; }
    ObjectPreview& preview() { return *preview_; }

    // OK: the fields are checked as when they are left; then the barcode is kept when its data
    // or its source gives it a content (and an add-on type has its add-on), else the dialog
    // closes as cancelled.
    void accept() override;

private:
    void showPreview();
    // Writes the controls into barcode. A whole number of the source that holds none keeps its
    // value; with messages it is told there and gets the focus, and the result is false.
    bool takeControls(document::BarcodeObject& barcode, base::MessagePort* messages) const;

    MessageBoxes boxes_;
    base::MessagePort& messages_;
    document::BarcodeObject loaded_;
    QTabWidget* tabs_;
    BarcodeSettingsTab* settingsTab_;
    SourceTab* sourceTab_;
    ObjectPreview* preview_;
};

}  // namespace labrix::ui
