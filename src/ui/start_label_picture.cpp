/*
 * Draws a label sheet to scale and lets the user pick the label printing starts on. The
 * constructor places each label in millimetres with its print position; toWidget maps millimetres
 * to pixels on every paint and click, so the picture follows the widget's size. setStartLabel, or
 * a left click on a label, moves start_ and repaints, and a click also emits startLabelChosen.
 */
#include "ui/start_label_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "format/sheet_layout.h"
#include "print/print_dialog_rules.h"

namespace labrix::ui {

namespace {

// Pixels kept free on each side of the page.
constexpr int kMargin = 4;

}  // namespace

StartLabelPicture::StartLabelPicture(const format::SheetFormat& sheet, std::int32_t columns,
                                     std::int32_t rows, QWidget* parent)
    : QWidget(parent) {
    // Every label has the same size; only its origin differs with the column and row.
    const QSizeF label(sheet.EtikettBreite, sheet.EtikettHoehe);
    for (std::int32_t column = 0; column < columns; ++column)
        for (std::int32_t row = 0; row < rows; ++row) {
            const format::MmPoint origin = format::labelOrigin(sheet, column, row);
            labels_.push_back({print::labelPosition(rows, column, row),
                               QRectF(QPointF(origin.x, origin.y), label)});
        }
    // The page, widened to the labels where a broken sheet puts them beyond it.
    page_ = QRectF(0.0, 0.0, sheet.SeitenBreite, sheet.SeitenHoehe);
    // Without this widening, labels lying beyond the page would be drawn outside the scaled area.
    for (const Label& each : labels_) page_ = page_.united(each.mm);
    setAccessibleName(QStringLiteral("Blatt"));
    setMinimumSize(120, 120);
}

QSize StartLabelPicture::sizeHint() const {
    return {160, 200};
}

void StartLabelPicture::setStartLabel(std::int32_t position) {
    start_ = position;
    update();
}

QRectF StartLabelPicture::toWidget(const QRectF& mm) const {
    // A page with no width or height maps to an empty rectangle, so nothing is drawn or hit.
    if (page_.width() <= 0.0 || page_.height() <= 0.0) return {};
    // The smaller of the two scales keeps the whole page in view. A 210 by 297 page in 160 by 200
    // pixels gives min(152/210, 192/297) = 0.646, so the page is about 136 by 192 pixels with its
    // corner at 12, 4.
    const double scale = std::min((width() - 2.0 * kMargin) / page_.width(),
                                  (height() - 2.0 * kMargin) / page_.height());
    const QPointF corner((width() - page_.width() * scale) / 2.0,
                         (height() - page_.height() * scale) / 2.0);
    return {corner + (mm.topLeft() - page_.topLeft()) * scale, mm.size() * scale};
}

QRectF StartLabelPicture::labelRect(std::int32_t position) const {
    for (const Label& each : labels_)
        if (each.position == position) return toWidget(each.mm);
    return {};
}

void StartLabelPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(toWidget(page_), isEnabled() ? Qt::white : palette().window().color());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(toWidget(page_));
    QFont small = font();
    // Label numbers use three quarters of the widget font, never below 5 points.
    small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.75));
    painter.setFont(small);
    for (const Label& each : labels_) {
        const QRectF place = toWidget(each.mm);
        const bool skipped = each.position < start_;
        const bool first = each.position == start_;
        painter.setPen(
            QPen(first ? palette().color(QPalette::Highlight) : Qt::black, first ? 2.0 : 1.0));
        painter.setBrush(skipped ? QColor(Qt::lightGray)
                         : first ? palette().color(QPalette::Highlight).lighter(170)
                                 : QColor(Qt::white));
        painter.drawRect(place);
        // A number is drawn only when the label is at least 1.5 font sizes high and 12 pixels
        // wide.
        if (place.height() >= small.pointSizeF() * 1.5 && place.width() >= 12.0) {
            painter.setPen(skipped ? Qt::darkGray : Qt::black);
            painter.drawText(place, Qt::AlignCenter, QString::number(each.position));
        }
    }
}

void StartLabelPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (const Label& each : labels_)
        if (toWidget(each.mm).contains(event->position())) {
            setStartLabel(each.position);
            emit startLabelChosen(each.position);
            return;
        }
}

}  // namespace labrix::ui
