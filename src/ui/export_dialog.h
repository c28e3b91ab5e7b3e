#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

#include "document/label_document.h"
#include "platform/qt_canvas.h"
#include "render/export_area.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace labrix::ui {

// What the label window has to export: the document, its selection in selection order with the
// selection frame, at the window's resolution.
struct ExportSource {
    const document::LabelDocument& document;
    std::vector<document::ObjectId> selection;
    render::Rect selectionFrame;
    std::int32_t pixelsPerInch;
};

// "Exportieren": the picture format, the area (the whole label or the selection), the
// resolution of a raster picture, and the file. It shows the picture's size for the choice.
// The controls carry the names Format, GanzesEtikett, Auswahl, Aufloesung, Bildgroesse, Datei.
class ExportDialog final : public QDialog {
    Q_OBJECT

public:
    // The resolution starts at the window's; a file name suggested without extension gets the
    // format's.
    ExportDialog(const ExportSource& source, const QString& suggestedFile, QWidget* parent);

    platform::ImageFileFormat format() const;
    QString filePath() const;
    // The objects and area of the choice, at the chosen resolution.
    render::ExportArea area() const;

    // Asks before replacing an existing file.
    void accept() override;

private:
    void formatChosen();
    void browse();
    void update();

    const ExportSource& source_;
    QComboBox* format_;
    QRadioButton* whole_;
    QRadioButton* selection_;
    QSpinBox* resolution_;
    QLabel* size_;
    QLineEdit* file_;
    QPushButton* ok_;
};

}  // namespace labrix::ui
