#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

#include "document/label_document.h"
#include "platform/picture_file_reader.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace labrix::ui {

class ObjectPreview;

// "FrmGrafik": the picture file of a graphic, the size it is drawn at, its turn and its two
// flags, on a copy of its records. OK reads the file named; a file that cannot be read is
// reported and keeps the dialog open. OK without a file name keeps the picture the graphic has;
// a graphic without one is not accepted then.
class GraphicDialog final : public QDialog {
    Q_OBJECT

public:
    // The label lends the preview its sheet; a picture pixel is a printer dot unless the file
    // states its resolution.
    GraphicDialog(const document::LabelDocument& label, std::int32_t printerPixelsPerInch,
                  const document::GraphicObject& settings, QWidget* parent = nullptr);

    // The settings as OK left them.
    const document::GraphicObject& settings() const { return settings_; }

    void accept() override;

private:
    // "...": the picture open dialog, starting at the file named.
    void chooseFile();
    // The file named goes into the preview when it can be read; report says why it cannot.
    bool previewFile(bool report);
    void showSizeChoice();
    // The settings the controls show, with the picture given (the graphic's own when none).
    document::GraphicObject shownSettings(const std::optional<platform::PictureFile>& file) const;
    void updatePreview();

    document::GraphicObject settings_;
    std::int32_t printerPixelsPerInch_;
    std::optional<platform::PictureFile> previewed_;
    QLineEdit* fileName_;
    QPushButton* browse_;
    QRadioButton* ownSize_;
    QRadioButton* keptSize_;
    QComboBox* turn_;
    QCheckBox* notPrinted_;
    QCheckBox* duplicated_;
    ObjectPreview* preview_;
};

}  // namespace labrix::ui
