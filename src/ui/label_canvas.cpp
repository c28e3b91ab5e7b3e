/*
 * Draws a label and turns mouse, wheel and key input into edits for its LabelWindow. The sheet is
 * painted into an off-screen picture at the device's pixel scale; invalidate either drops that
 * picture or, for a document change, queues the old and new areas of the objects concerned as
 * damage, and paintEvent repaints just those before copying the picture and drawing selection
 * handles or drag outlines over it. paintedRects before and after painting are compared, and a
 * mismatch after partial painting forces a full repaint. A rubber band runs on banding_, a move or
 * resize on drag_; arrow nudges reuse drag_ with nudging_ set and commit when Shift is released or
 * focus is lost.
 */
#include "ui/label_canvas.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "document/edits.h"
#include "document/geometry.h"
#include "editing/hit_test.h"
#include "editing/view_steps.h"
#include "platform/qt_canvas.h"
#include "render/object_rect.h"
#include "render/sheet_painter.h"
#include "render/units.h"
#include "ui/device_view.h"
#include "ui/format_command.h"
#include "ui/label_window.h"
#include "ui/ruler_bar.h"

namespace labrix::ui {

namespace {

// A press and release closer than this in both directions is a click, not a band.
constexpr int kClickSlack = 3;
// The handles are squares of 5 pixels around their points.
constexpr int kHandleReach = 2;

// Grab cursors the switch does not list, and Default, give the plain arrow.
Qt::CursorShape cursorShapeOf(editing::GrabCursor cursor) {
    switch (cursor) {
        case editing::GrabCursor::SizeNWSE: return Qt::SizeFDiagCursor;
        case editing::GrabCursor::SizeNESW: return Qt::SizeBDiagCursor;
        case editing::GrabCursor::SizeWE: return Qt::SizeHorCursor;
        case editing::GrabCursor::SizeNS: return Qt::SizeVerCursor;
        case editing::GrabCursor::SizeAll: return Qt::SizeAllCursor;
        case editing::GrabCursor::Default: break;
    }
    return Qt::ArrowCursor;
}

// Modes not listed, the text mode among them, insert a Text object; insertAt is reached only
// outside Pointer mode.
document::ObjectKind kindOf(InsertMode mode) {
    switch (mode) {
        case InsertMode::Barcode: return document::ObjectKind::Barcode;
        case InsertMode::Graphic: return document::ObjectKind::Graphic;
        case InsertMode::Shape: return document::ObjectKind::Shape;
        case InsertMode::Frame: return document::ObjectKind::Frame;
        default: return document::ObjectKind::Text;
    }
}

// A dotted rectangle, and one a pixel larger around it, as a drag outline shows.
void drawOutline(QPainter& painter, const QRect& rect) {
    // The first rectangle covers all but the right and bottom pixel, the second is shifted a pixel
    // up and left, so the dotted line is two pixels thick.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawRect(rect.adjusted(-1, -1, 0, 0));
}

}  // namespace

// Mouse tracking delivers moves without a pressed button, so the ruler markers and cursor follow
// the pointer; the opaque attribute fits because paintEvent covers the widget with the picture.
LabelCanvas::LabelCanvas(LabelWindow& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("Etikett"));
    setAccessibleName(QStringLiteral("Etikett"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LabelCanvas::~LabelCanvas() = default;

// Queued damage is dropped because the whole picture is painted anew.
void LabelCanvas::invalidate() {
    pictureValid_ = false;
    damage_.clear();
    update();
}

void LabelCanvas::invalidate(const document::LabelDocument& label,
                             const document::DocumentChange& change) {
    // Without a valid picture, or after a change of order or sheet format, only a full repaint is
    // correct.
    if (!pictureValid_ || change.orderChanged || change.sheetFormatChanged) return invalidate();
    // expected_ holds where each object should be painted now; paintLabel compares the painted
    // result with it.
    expected_ = paintedRects();
    const std::unordered_map<document::ObjectId, render::Rect>& now = expected_;
    // Changed or removed objects: where they were painted (a duplicated one painted its copies
    // too, so that is all of it), and where the changed ones are now.
    for (const document::ObjectId id : change.changed) {
        const auto before = painted_.find(id);
        const auto after = now.find(id);
        // An object never painted, or one still in the document that has no rect of its own now,
        // cannot be covered by damage areas.
        if (before == painted_.end() || (label.refOf(id) && after == now.end()))
            return invalidate();
        damage_.push_back(before->second);
        if (after != now.end()) damage_.push_back(after->second);
    }
    for (const document::ObjectId id : change.removed) {
        const auto before = painted_.find(id);
        if (before == painted_.end()) return invalidate();
        damage_.push_back(before->second);
    }
    for (const document::ObjectId id : change.inserted) {
        const auto after = now.find(id);
        if (after == now.end()) return invalidate();
        damage_.push_back(after->second);
    }
    update();
}

// Rects are in picture pixels (the device view is scaled by pictureScale), so they match picture_
// and the clip in paintLabel; objects isDuplicated reports on are skipped.
std::unordered_map<document::ObjectId, render::Rect> LabelCanvas::paintedRects() const {
    const document::LabelDocument& label = window_.document();
    const DeviceView device = deviceView(window_.view(), pictureScale());
    std::unordered_map<document::ObjectId, render::Rect> rects;
    for (const document::ObjectRef& ref : label.order)
        if (label.contains(ref) && !document::isDuplicated(label, ref))
            rects.emplace(label.idOf(ref),
                          render::paintedRect(label, ref, device.view, device.pixelsPerInch));
    return rects;
}

// The mapping uses the window's unscaled resolution, so it converts widget coordinates, not
// picture pixels.
render::ScreenMapping LabelCanvas::mapping() const {
    const render::WindowView& view = window_.view();
    return {window_.pixelsPerInch(), view.scrollX, view.scrollY, view.rulerLeft, view.rulerTop};
}

editing::Point LabelCanvas::toLabel(QPoint point) const {
    const render::ScreenMapping map = mapping();
    return {map.ScreenToDocX(point.x()), map.ScreenToDocY(point.y())};
}

QRect LabelCanvas::toWindow(const editing::Rect& label) const {
    const render::ScreenMapping map = mapping();
    const int left = map.DocToScreenX(label.left);
    const int top = map.DocToScreenY(label.top);
    // Width and height come from the mapped right and bottom edges, so rounding of both edges
    // matches the mapped positions.
    return {left, top, map.DocToScreenX(label.right) - left, map.DocToScreenY(label.bottom) - top};
}

// The device pixel ratio is rounded and kept at least 1: 1.5 gives 2, 0.5 gives 1.
int LabelCanvas::pictureScale() const {
    return std::max(1, qRound(devicePixelRatioF()));
}

// The whole picture, or on a valid one only the damaged areas.
void LabelCanvas::paintLabel() {
    const int factor = pictureScale();
    // Taken before the damage is cleared, it tells whether this paint covers only damaged areas.
    const bool partly = pictureValid_ && !damage_.empty();
    if (!pictureValid_) {
        // A null image, as for a widget of zero size, leaves the picture invalid and paints
        // nothing.
        picture_ = QImage(size() * factor, QImage::Format_RGB32);
        if (picture_.isNull()) return;
        // On a fresh picture damage is moot; clearing it also removes the clip below.
        damage_.clear();
    }
    DeviceView device = deviceView(window_.view(), factor);
    {
        QPainter painter(&picture_);
        if (!damage_.empty()) {
            QRegion area;
            for (const render::Rect& rect : damage_)
                area += QRect(rect.left, rect.top, rect.width(), rect.height());
            painter.setClipRegion(area);
        }
        platform::QtCanvas canvas(painter, device.pixelsPerInch, device.pixelsPerInch);
        render::DrawTarget target{canvas, device.view, window_.messages()};
        // damage_ is moved into the call, so its state afterwards is unspecified; it is cleared
        // right after.
        render::paintSheet(window_.document(), target,
                           {{picture_.width(), picture_.height()},
                            lifted_,
                            device.pixelsPerInch,
                            std::move(damage_)});
    }
    damage_.clear();
    // With the ratio set, drawImage at 0,0 in paintEvent draws the picture at the widget's logical
    // size.
    picture_.setDevicePixelRatio(factor);
    pictureValid_ = true;
    painted_ = paintedRects();
    // Drawing may settle an object's size (a text aligned to its format frame); one that moved
    // out of the damaged areas needs all of the picture.
    if (partly && painted_ != expected_) {
        pictureValid_ = false;
        paintLabel();
    }
}

void LabelCanvas::paintEvent(QPaintEvent* event) {
    // A pending full or partial repaint is done before the picture is shown.
    if (!pictureValid_ || !damage_.empty()) paintLabel();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, picture_);
    if (drag_ || banding_)
        paintFeedback(painter);
    else
        paintSelection(painter);
}

void LabelCanvas::paintSelection(QPainter& painter) const {
    const editing::Selection& selection = window_.selection();
    if (selection.empty()) return;
    const render::ScreenMapping map = mapping();
    // A QRect from two corner points includes both, so x-2 to x+2 gives the five-pixel square.
    for (const editing::Point point : editing::handlePoints(selection.frame())) {
        const int x = map.DocToScreenX(point.x);
        const int y = map.DocToScreenY(point.y);
        painter.fillRect(QRect(QPoint(x - kHandleReach, y - kHandleReach),
                               QPoint(x + kHandleReach, y + kHandleReach)),
                         Qt::red);
    }
}

void LabelCanvas::paintFeedback(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    if (banding_) {
        // Shrinking by a pixel keeps the right and bottom edges inside the band's rectangle.
        painter.drawRect(QRect(bandAnchor_, bandPoint_).normalized().adjusted(0, 0, -1, -1));
        return;
    }
    for (const editing::Rect& rect : drag_->rects()) drawOutline(painter, toWindow(rect));
}

QRect LabelCanvas::feedbackArea() const {
    // Five pixels cover the handles' reach and the outline's extra pixel.
    const int grow = kHandleReach + 3;
    if (banding_) return QRect(bandAnchor_, bandPoint_).normalized().adjusted(-2, -2, 2, 2);
    if (drag_) return toWindow(drag_->frame()).adjusted(-grow, -grow, grow, grow);
    const editing::Selection& selection = window_.selection();
    if (selection.empty()) return {};
    return toWindow(selection.frame()).adjusted(-grow, -grow, grow, grow);
}

// Only the area the feedback covered before and covers now is painted again.
void LabelCanvas::refreshFeedback(const QRect& before) {
    update(before.united(feedbackArea()));
}

// lifted_ is passed to paintSheet, so a change means a full repaint.
void LabelCanvas::setLifted(bool lifted) {
    if (lifted_ == lifted) return;
    lifted_ = lifted;
    invalidate();
}

// Only flags the picture; paintLabel allocates it at the new size and clears any damage.
void LabelCanvas::resizeEvent(QResizeEvent*) {
    pictureValid_ = false;
}

bool LabelCanvas::focusNextPrevChild(bool) {
    return false;
}  // Tab and arrows stay here

void LabelCanvas::mousePressEvent(QMouseEvent* event) {
    // A locked window ignores presses entirely, without even taking focus.
    if (window_.editingLocked()) return;
    setFocus(Qt::MouseFocusReason);
    // The context menu pastes at this point.
    lastPress_ = event->position().toPoint();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    if (window_.insertMode() != InsertMode::Pointer) {
        // In an insert mode only the left button inserts; the right one does nothing.
        if (event->button() == Qt::LeftButton) insertAt(lastPress_);
        return;
    }
    pressInPointerMode(event);
}

void LabelCanvas::pressInPointerMode(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    editing::Selection& selection = window_.selection();
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // Shift toggles; Ctrl selects only while nothing is selected.
        const bool shift = modifiers & Qt::ShiftModifier;
        // Ctrl with a selection present does nothing.
        if (shift || selection.empty()) selectAt(point, shift);
        return;
    }
    // Over the selection or its handles, the right button opens the menu for the selection and the
    // left one starts moving or sizing.
    const editing::Grab grab = selection.grabAt(toLabel(point));
    if (grab != editing::Grab::None) {
        if (event->button() == Qt::RightButton)
            showContextMenu(event->globalPosition().toPoint(), true);
        else
            beginGesture(grab, point);
        return;
    }
    // A press outside the selection clears it; then the right button opens the menu without
    // selection actions and the left one starts a band.
    if (!selection.empty()) window_.clearSelection();
    if (event->button() == Qt::RightButton) {
        showContextMenu(event->globalPosition().toPoint(), false);
        return;
    }
    banding_ = true;
    bandAnchor_ = bandPoint_ = point;
}

void LabelCanvas::selectAt(QPoint point, bool toggle) {
    const document::LabelDocument& document = window_.document();
    const std::optional<document::ObjectRef> hit =
        editing::objectAt(document, toLabel(point), window_.pixelsPerInch());
    if (!hit) return;
    const editing::Rect rect = render::objectRect(document, *hit, window_.pixelsPerInch());
    editing::Selection& selection = window_.selection();
    const QRect before = feedbackArea();
    if (toggle)
        selection.toggle(document.idOf(*hit), rect);
    else
        selection.selectOnly(document.idOf(*hit), rect);
    window_.selectionChanged();
    refreshFeedback(before);
}

void LabelCanvas::beginGesture(editing::Grab grab, QPoint point) {
    editing::SizerContext context{window_.pixelsPerInch(), window_.printerCanvas(),
                                  window_.messages()};
    drag_ = std::make_unique<editing::DragGesture>(window_.document(), window_.selection(), grab,
                                                   toLabel(point), context);
    // While a gesture runs both rulers keep the marker -1, since mouseMoveEvent updates them only
    // without drag_.
    window_.topRuler().setMarker(-1);
    window_.leftRuler().setMarker(-1);
    // The dragged objects are lifted out of the painted sheet until the gesture ends.
    setLifted(true);
}

void LabelCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (window_.editingLocked()) return;
    const QPoint point = event->position().toPoint();
    if (!drag_) {
        window_.topRuler().setMarker(point.x());
        window_.leftRuler().setMarker(point.y());
    }
    const QRect before = feedbackArea();
    if (banding_) {
        bandPoint_ = point;
        refreshFeedback(before);
    } else if (drag_ && !nudging_) {
        drag_->moveTo(toLabel(point));
        refreshFeedback(before);
    } else if (window_.insertMode() == InsertMode::Pointer) {
        updateCursor(point);
    }
}

void LabelCanvas::updateCursor(QPoint point) {
    setCursor(cursorShapeOf(editing::cursorOf(window_.selection().grabAt(toLabel(point)))));
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (window_.editingLocked()) return;
    const QPoint point = event->position().toPoint();
    if (banding_) {
        finishBand(point);
    } else if (drag_ && !nudging_) {
        finishGesture();
    }
}

void LabelCanvas::finishBand(QPoint point) {
    const QRect before = feedbackArea();
    banding_ = false;
    // Anchor (10,10) and release (12,8) differ by 2 and 2, both under 3, so it is a click that
    // selects at the anchor; release at (13,10) makes a band.
    const bool click = std::abs(point.x() - bandAnchor_.x()) < kClickSlack &&
                       std::abs(point.y() - bandAnchor_.y()) < kClickSlack;
    if (click) {
        update(before);
        selectAt(bandAnchor_, false);
        return;
    }
    const editing::Point from = toLabel(bandAnchor_);
    const editing::Point to = toLabel(point);
    const document::LabelDocument& document = window_.document();
    const std::vector<document::ObjectRef> caught =
        editing::objectsInBand(document, {from.x, from.y, to.x, to.y}, window_.pixelsPerInch());
    std::vector<document::ObjectId> ids;
    for (const document::ObjectRef& ref : caught) ids.push_back(document.idOf(ref));
    update(before);
    // Objects the band catches replace the selection; a band that catches none passes an empty
    // list.
    window_.selectObjects(ids);
}

void LabelCanvas::finishGesture() {
    // drag_ is emptied before finishing, so the canvas is out of the gesture while the history
    // applies the change.
    std::unique_ptr<editing::DragGesture> gesture = std::move(drag_);
    nudging_ = false;
    // lifted_ is cleared directly rather than through setLifted, and the full repaint is forced
    // here.
    lifted_ = false;
    pictureValid_ = false;
    // The change reaches the window through the history; a release without movement still
    // snaps the positions to the pixel grid.
    gesture->finish(window_.history());
    // The selection's rectangles are rebuilt from the document because the objects moved or
    // changed size.
    window_.selection().rebuild(window_.document(), window_.pixelsPerInch());
    update();
    emit window_.stateChanged();
}

void LabelCanvas::cancelGesture() {
    const QRect before = feedbackArea();
    banding_ = false;
    if (drag_) {
        // A cancelled drag writes nothing to the history; setLifted(false) repaints the sheet with
        // the objects in their old places.
        drag_.reset();
        nudging_ = false;
        setLifted(false);
        update();
        return;
    }
    // A band only needs its outline area cleared.
    update(before);
}

void LabelCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press of a double click may have started a band; it is cancelled before the object
    // is selected and its settings are opened.
    if (window_.editingLocked() || window_.insertMode() != InsertMode::Pointer) return;
    cancelGesture();
    selectAt(event->position().toPoint(), false);
    window_.editFirstSelected();
}

void LabelCanvas::insertAt(QPoint point) {
    const editing::Point at = toLabel(point);
    const InsertMode mode = window_.insertMode();
    window_.clearSelection();
    const document::ObjectId id =
        document::addObject(window_.history(), window_.editingPorts(), kindOf(mode),
                            window_.toMm(at.x), window_.toMm(at.y));
    // After a frame the mode returns to Pointer with nothing selected; for other kinds an id of 0
    // means nothing was added, so nothing is selected.
    if (mode == InsertMode::Frame) {
        window_.setInsertMode(InsertMode::Pointer);
        return;
    }
    if (id != 0) window_.selectObjects({id});
}

void LabelCanvas::keyPressEvent(QKeyEvent* event) {
    if (window_.editingLocked()) return;
    switch (event->key()) {
        case Qt::Key_Delete:
            // Shift+Delete is left alone, and nothing is deleted while a gesture runs.
            if (!(event->modifiers() & Qt::ShiftModifier) && !gestureRunning())
                window_.deleteSelection();
            return;
        case Qt::Key_Escape:
            cancelGesture();
            // Escape also leaves any insert mode.
            window_.setInsertMode(InsertMode::Pointer);
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Shift moves the selection a pixel per key; Ctrl with an arrow changes nothing.
            if (event->modifiers() & Qt::ShiftModifier) nudge(event->key());
            return;
        default: QWidget::keyPressEvent(event);
    }
}

void LabelCanvas::nudge(int key) {
    editing::Selection& selection = window_.selection();
    // A nudge cannot start during a mouse drag or band; one already running continues.
    if (selection.empty() || (drag_ && !nudging_) || banding_) return;
    if (!drag_) {
        // The nudge gesture starts at the widget origin; its moves then come only from
        // drag_->nudge.
        beginGesture(editing::Grab::Inside, QPoint());
        nudging_ = true;
    }
    const QRect before = feedbackArea();
    // Key_Up gives dx 0 and dy -1; Key_Right gives dx 1 and dy 0.
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    drag_->nudge(dx, dy);
    refreshFeedback(before);
}

void LabelCanvas::keyReleaseEvent(QKeyEvent* event) {
    // The records change once, when Shift is let go.
    if (event->key() == Qt::Key_Shift && nudging_ && !event->isAutoRepeat()) finishGesture();
}

void LabelCanvas::focusOutEvent(QFocusEvent*) {
    // Losing focus commits a running nudge, since no Shift release would reach the canvas.
    if (nudging_) finishGesture();
}

void LabelCanvas::wheelEvent(QWheelEvent* event) {
    // A notch is 120 eighths of a degree: 240 gives 2 notches, while deltas under 120, as from
    // fine-grained wheels, give 0 and are ignored.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return;
    if (event->modifiers() & Qt::ControlModifier) {
        // Each notch takes one zoom step, in for wheel up and out for wheel down.
        std::int32_t zoom = window_.view().zoomPercent;
        for (int i = 0; i < std::abs(notches); ++i)
            zoom = notches > 0 ? editing::zoomStepIn(zoom) : editing::zoomStepOut(zoom);
        window_.setZoom(zoom);
    } else {
        // One scroll unit per notch; wheel up gives a positive count and scrolls toward the top.
        window_.scrollTo(window_.view().scrollX, window_.view().scrollY - notches);
    }
    event->accept();
}

void LabelCanvas::showContextMenu(QPoint global, bool overSelection) {
    // Any band or drag is cancelled before the menu blocks.
    cancelGesture();
    // Settings and order are offered only when the press was over a selection of exactly one
    // object.
    const bool single = window_.selection().count() == 1;
    QMenu menu(this);
    QAction* settings = menu.addAction(QStringLiteral("Einstellungen"));
    settings->setVisible(overSelection && single);
    menu.addSeparator()->setVisible(overSelection && single);
    QAction* remove = menu.addAction(QStringLiteral("Loeschen"));
    QAction* cut = menu.addAction(QStringLiteral("Ausschneiden"));
    QAction* copy = menu.addAction(QStringLiteral("Kopieren"));
    QAction* paste = menu.addAction(QStringLiteral("Einf\u00FCgen"));
    // Delete, cut and copy are disabled unless pressed over the selection; paste is always
    // enabled.
    for (QAction* action : {remove, cut, copy}) action->setEnabled(overSelection);
    menu.addSeparator()->setVisible(overSelection && single);
    QMenu* order = menu.addMenu(QStringLiteral("Reihenfolge"));
    order->menuAction()->setVisible(overSelection && single);
    QAction* front = order->addAction(QStringLiteral("Nach Vorne Setzen"));
    QAction* back = order->addAction(QStringLiteral("Nach Hinten Setzen"));
    menu.addSeparator();
    QAction* format = menu.addAction(QStringLiteral("Etiketten-Format"));
    // The paste position comes from the press that opened the menu, taken before exec.
    const editing::Point at = toLabel(lastPress_);

    // exec returns null when the menu is dismissed, which matches no branch.
    QAction* chosen = menu.exec(global);
    if (chosen == settings)
        window_.editFirstSelected();
    else if (chosen == remove)
        window_.deleteSelection();
    else if (chosen == cut)
        emit window_.cutRequested();
    else if (chosen == copy)
        emit window_.copyRequested();
    else if (chosen == paste)
        emit window_.pasteRequested(window_.toMm(at.x), window_.toMm(at.y));
    else if (chosen == front)
        window_.reorderSelected(true);
    else if (chosen == back)
        window_.reorderSelected(false);
    else if (chosen == format)
        editSheetFormat(window_);
}

}  // namespace labrix::ui
