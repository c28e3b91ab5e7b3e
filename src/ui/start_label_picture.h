#pragma once

#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "format/sheet_format.h"

namespace labrix::ui {

// The picture of a sheet in the print dialog: its labels where they lie on the page, numbered
// in print order, the ones before the start label greyed out and the start label marked. A
// click on a label makes it the start label.
class StartLabelPicture final : public QWidget {
    Q_OBJECT

public:
    // The columns and rows are those the dialog offers (one and one when only one label image
    // is printed); the sheet gives their places and size.
    StartLabelPicture(const format::SheetFormat& sheet, std::int32_t columns, std::int32_t rows,
                      QWidget* parent = nullptr);

    // The start label to mark; one that is no label of the sheet marks none.
    void setStartLabel(std::int32_t position);
    // Where the label at the 1-based position is drawn, in the widget's coordinates.
    QRectF labelRect(std::int32_t position) const;

    QSize sizeHint() const override;

signals:
    void startLabelChosen(std::int32_t position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A label of the sheet: its position and its place on the page in millimetres.
    struct Label {
        std::int32_t position;
        QRectF mm;
    };
    // Millimetres to the widget's pixels, the page centred.
    QRectF toWidget(const QRectF& mm) const;

    QRectF page_;
    std::vector<Label> labels_;
    std::int32_t start_ = 1;
};

}  // namespace labrix::ui
