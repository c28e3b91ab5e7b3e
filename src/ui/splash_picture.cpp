/*
 * Paints the program's icon and its start picture in code, on pixmaps with antialiasing. Both draw
 * the same label mark, a rounded white card with black bars, sized to the rectangle given, and the
 * start picture adds the name and two lines of text beside it.
 */
#include "ui/splash_picture.h"

#include <QPainter>

namespace labrix::ui {

namespace {

// Every length is a multiple of one twenty-fourth of the area's width, so the mark scales with the
// rectangle.
void paintLabelMark(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(QColor(40, 60, 120), area.width() / 24));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(area, area.width() / 10, area.width() / 10);
    const qreal unit = area.width() / 24;
    qreal x = area.left() + 4 * unit;
    // Each bar is drawn 0.8 of its width in units wide, while x advances by its full width plus
    // 0.8 units, which leaves a gap after every bar.
    for (const int width : {1, 2, 1, 1, 3, 1, 2, 1, 1, 2}) {
        painter.fillRect(
            QRectF(x, area.top() + area.height() * 0.3, width * unit * 0.8, area.height() * 0.45),
            Qt::black);
        x += (width + 0.8) * unit;
    }
}

}  // namespace

QIcon programIcon() {
    // The 56 by 40 mark leaves 4 pixels left and right and 12 above and below, so it sits centred
    // in the 64 by 64 transparent pixmap.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLabelMark(painter, QRectF(4, 12, 56, 40));
    return QIcon(pixmap);
}

// A fixed 360 by 180 picture: the mark on the left, and the texts from x 150 on the right.
QPixmap splashPicture() {
    QPixmap pixmap(360, 180);
    pixmap.fill(QColor(235, 240, 250));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLabelMark(painter, QRectF(20, 40, 120, 90));
    painter.setPen(Qt::black);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(150, 40, 200, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Labrix-Designer"));
    QFont text(QStringLiteral("Arial"));
    text.setPixelSize(14);
    painter.setFont(text);
    painter.drawText(QRectF(150, 85, 200, 20), Qt::AlignLeft, QStringLiteral("Version 2.8.1"));
    painter.drawText(QRectF(150, 108, 200, 20), Qt::AlignLeft,
                     QStringLiteral("Visuelle Etiketten-Gestaltung"));
    return pixmap;
}

}  // namespace labrix::ui
