/*
 * Draws the format dialog's sheet preview. setSheet stores a copy of the record and schedules a
 * repaint, and paintEvent asks format::sheetPreview for the page and label rectangles at the
 * widget's current size. A plain yellow box means sheetPreview drew nothing. Otherwise the page is
 * hatched red, and each label is drawn in white with rounded corners on top of it.
 */
#include "ui/sheet_preview_box.h"

#include <QPainter>

#include "format/sheet_preview.h"

namespace labrix::ui {

namespace {

QRectF toQt(const format::PreviewRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace

SheetPreviewBox::SheetPreviewBox(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Vorschau"));
    setMinimumSize(120, 120);
}

void SheetPreviewBox::setSheet(const format::SheetFormat& sheet) {
    sheet_ = sheet;
    update();
}

void SheetPreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const format::SheetPreview preview = format::sheetPreview(sheet_, width(), height());
    painter.fillRect(rect(), preview.drawn ? Qt::white : Qt::yellow);
    if (!preview.drawn) return;

    // Pen width 0 gives a cosmetic line one pixel wide at any scale.
    painter.setPen(QPen(Qt::red, 0, Qt::DotLine));
    painter.setBrush(QBrush(Qt::red, Qt::FDiagPattern));
    painter.drawRect(toQt(preview.page));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // drawRoundedRect takes radii, so the ellipse size is halved: a cornerEllipse of 10 gives
    // corners of radius 5.
    const double radius = preview.cornerEllipse / 2.0;
    for (const format::PreviewRect& label : preview.labels)
        painter.drawRoundedRect(toQt(label), radius, radius);
}

}  // namespace labrix::ui
