/*
 * Paints the toolbar icons: glyphIcon draws one Glyph onto a transparent 32-pixel pixmap, scaling
 * its painter by 2 so that drawGlyph and its two helpers work on a 16-unit grid. glyphIcon sets a
 * black pen 1 unit wide before drawing; cases that set a brush leave it set, but each call uses a
 * fresh painter, so nothing carries over between icons. Outlines mostly sit on .5 coordinates, so
 * a 1-unit stroke covers whole units, e.g. a rectangle from 1.5 to 14.5 inks units 1 to 2 and 14
 * to 15.
 */
#include "ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace labrix::ui {

namespace {

constexpr int kSize = 32;  // drawn on a 16-unit grid, scaled by 2

// A three-quarter circle of radius 5 around (8, 8). Clockwise starts at 180° (the left point) and
// sweeps -270°; otherwise it starts at 0° (the right point) and sweeps +270°. Both end at the
// bottom point (8, 13), where two barbs 3 units across and 2 up or down are drawn, to the left for
// clockwise and to the right otherwise.
void arrowArc(QPainter& p, bool clockwise) {
    QPainterPath arc;
    arc.arcMoveTo(3, 3, 10, 10, clockwise ? 180 : 0);
    arc.arcTo(3, 3, 10, 10, clockwise ? 180 : 0, clockwise ? -270 : 270);
    p.drawPath(arc);
    const QPointF tip = arc.currentPosition();
    p.drawLine(tip, tip + QPointF(clockwise ? -3 : 3, -2));
    p.drawLine(tip, tip + QPointF(clockwise ? -3 : 3, 2));
}

// Fills each box dark blue and draws one guide line spanning 1 to 15: horizontal at y = line when
// across, else vertical at x = line.
void bars(QPainter& p, bool across, const QList<QRectF>& boxes, qreal line) {
    for (const QRectF& box : boxes) p.fillRect(box, Qt::darkBlue);
    if (across)
        p.drawLine(QPointF(1, line), QPointF(15, line));
    else
        p.drawLine(QPointF(line, 1), QPointF(line, 15));
}

// Each case returns right after drawing.
void drawGlyph(QPainter& p, Glyph glyph) {
    switch (glyph) {
        case Glyph::Pointer: {
            const QPointF arrow[] = {{4, 2},   {4, 14}, {7, 11}, {10, 15},
                                     {12, 14}, {9, 10}, {13, 10}};
            // White fill so the pointer shows as an outlined arrow.
            p.setBrush(Qt::white);
            p.drawPolygon(arrow, 7);
            return;
        }
        case Glyph::Text: {
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPixelSize(15);
            font.setBold(true);
            p.setFont(font);
            // The letter is centred in the full 16-unit square.
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
            return;
        }
        case Glyph::Barcode:
            // Six bars of 1 or 2 units width, each 10 units tall from y 3.
            for (const auto& [x, w] : {std::pair{2.0, 1.0},
                                       {4.0, 2.0},
                                       {7.0, 1.0},
                                       {9.0, 1.0},
                                       {11.0, 2.0},
                                       {14.0, 1.0}})
                p.fillRect(QRectF(x, 3, w, 10), Qt::black);
            return;
        case Glyph::Graphic: {
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            const QPointF hill[] = {{2, 13}, {6, 7}, {9, 11}, {11, 9}, {14, 13}};
            p.setBrush(Qt::darkGreen);
            p.drawPolygon(hill, 5);
            return;
        }
        case Glyph::Shape:
            p.drawRect(QRectF(1.5, 1.5, 8, 8));
            p.drawEllipse(QRectF(6.5, 6.5, 8, 8));
            return;
        case Glyph::TurnRight: arrowArc(p, false); return;
        case Glyph::TurnLeft: arrowArc(p, true); return;
        case Glyph::ZoomIn:
        // Both zoom glyphs share the lens and the minus; ZoomIn adds the vertical stroke that
        // makes a plus.
        case Glyph::ZoomOut:
            p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
            p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
            p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
            if (glyph == Glyph::ZoomIn) p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
            return;
        case Glyph::TurnLabel:
            p.drawRect(QRectF(2.5, 5.5, 8, 5));
            arrowArc(p, false);
            return;
        // AlignLeft starts both bars at x 3 with the line at 2.5 along their left edge; AlignRight
        // ends both at x 13 with the line at 13.5.
        case Glyph::AlignLeft: bars(p, false, {{3, 3, 10, 3}, {3, 9, 6, 3}}, 2.5); return;
        case Glyph::AlignRight: bars(p, false, {{3, 3, 10, 3}, {7, 9, 6, 3}}, 13.5); return;
        case Glyph::CentreAcross: bars(p, false, {{3, 3, 10, 3}, {5, 9, 6, 3}}, 8); return;
        // Bars at y 1, 6.5 and 12, each 5.5 apart, with a horizontal line across the middle at y
        // 8.
        case Glyph::SpreadDown:
            bars(p, true, {{4, 1, 8, 3}, {4, 6.5, 8, 3}, {4, 12, 8, 3}}, 8);
            return;
        case Glyph::AlignTop: bars(p, true, {{3, 3, 3, 10}, {9, 3, 3, 6}}, 2.5); return;
        case Glyph::AlignBottom: bars(p, true, {{3, 3, 3, 10}, {9, 7, 3, 6}}, 13.5); return;
        case Glyph::CentreDown: bars(p, true, {{3, 3, 3, 10}, {9, 5, 3, 6}}, 8); return;
        case Glyph::SpreadAcross:
            bars(p, false, {{1, 4, 3, 8}, {6.5, 4, 3, 8}, {12, 4, 3, 8}}, 8);
            return;
        case Glyph::TileHorizontally:
            p.drawRect(QRectF(1.5, 1.5, 13, 6));
            p.drawRect(QRectF(1.5, 8.5, 13, 6));
            return;
        case Glyph::TileVertically:
            p.drawRect(QRectF(1.5, 1.5, 6, 13));
            p.drawRect(QRectF(8.5, 1.5, 6, 13));
            return;
        case Glyph::Cascade:
            p.setBrush(Qt::white);
            // Three squares stepped 3 units down and right; the white fill lets each later one
            // cover the one before.
            for (const qreal at : {1.5, 4.5, 7.5}) p.drawRect(QRectF(at, at, 7, 7));
            return;
        case Glyph::Print:
        case Glyph::VariablePrint:
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(Qt::lightGray);
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
            // VariablePrint adds a small x in the sheet above the printer body.
            if (glyph == Glyph::VariablePrint) p.drawText(QRectF(4, 1, 8, 6), Qt::AlignCenter, "x");
            return;
        case Glyph::Cut:
            p.drawEllipse(QRectF(2.5, 10.5, 4, 4));
            p.drawEllipse(QRectF(9.5, 10.5, 4, 4));
            p.drawLine(QPointF(5.5, 10.5), QPointF(11, 1.5));
            p.drawLine(QPointF(10.5, 10.5), QPointF(5, 1.5));
            return;
        case Glyph::Copy:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 1.5, 8, 10));
            p.drawRect(QRectF(6.5, 4.5, 8, 10));
            return;
        case Glyph::Paste:
            p.setBrush(QColor(200, 160, 90));
            p.drawRect(QRectF(2.5, 2.5, 10, 12));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6.5, 6.5, 8, 8));
            return;
        case Glyph::Undo: arrowArc(p, true); return;
    }
}

}  // namespace

QIcon glyphIcon(Glyph glyph) {
    // 32 × 32 pixels, filled transparent so only the drawn strokes and fills show in the icon.
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // kSize / 16.0 is 2.0, mapping the 16-unit grid onto the 32-pixel map.
    painter.scale(kSize / 16.0, kSize / 16.0);
    painter.setPen(QPen(Qt::black, 1.0));
    drawGlyph(painter, glyph);
    return QIcon(pixmap);
}

}  // namespace labrix::ui
