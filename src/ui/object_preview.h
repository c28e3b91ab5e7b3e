#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

#include "base/message_port.h"
#include "document/label_document.h"

namespace labrix::ui {

// The object a settings dialog edits, drawn by the renderer as it will print: alone on an
// empty copy of its label, at the printer's resolution (less for a very large object), scaled
// down to fit the widget.
class ObjectPreview final : public QWidget {
    Q_OBJECT

public:
    // The label lends its sheet and data link; printerPixelsPerInch is what prints measure at.
    ObjectPreview(const document::LabelDocument& label, std::int32_t printerPixelsPerInch,
                  QWidget* parent = nullptr);

    // Draws these settings of an object of the kind; what cannot be drawn shows nothing.
    void showObject(document::ObjectKind kind, const document::LoadedRecords& settings);
    // The last drawing at the printer's resolution (null when nothing was drawn).
    const QImage& picture() const { return picture_; }
    // What the renderer reported while drawing it, shown under the picture; empty when nothing.
    const QString& complaint() const { return complaint_; }

    QSize sizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The printer's resolution, or less for an object too large to draw at it.
    std::int32_t previewPixelsPerInch(const document::LabelDocument& label,
                                      document::ObjectId object) const;

    document::LabelDocument label_;
    std::int32_t printerPixelsPerInch_;
    std::int32_t drawnPixelsPerInch_;  // of picture_
    QImage picture_;
    QString complaint_;
};

}  // namespace labrix::ui
