#pragma once

#include <QWidget>

#include "format/sheet_format.h"

namespace labrix::ui {

// The format dialog's picture of the sheet: the page and its labels, drawn again whenever the
// dialog's values change.
class SheetPreviewBox final : public QWidget {
    Q_OBJECT

public:
    explicit SheetPreviewBox(QWidget* parent = nullptr);

    void setSheet(const format::SheetFormat& sheet);
    QSize sizeHint() const override { return {220, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    format::SheetFormat sheet_;
};

}  // namespace labrix::ui
