/*
 * Ties one label's session to how it is shown and edited. The constructor builds the session over
 * the window's ports and listens to its history until the destructor. It also lays out the canvas
 * with its rulers and turn button, plus the two scroll bars. view_ holds zoom, scroll, ruler
 * thickness and the selected ids. scrollTo, setZoom and setRulersShown keep view_ and the scroll
 * bars in step, then repaint. Edits go through history(); the history calls documentChanged, which
 * marks the label modified, rebuilds the selection, repaints what changed and emits stateChanged.
 * Commands on the selection check it, and mostly the editing lock, before they edit.
 */
#include "ui/label_window.h"

#include <QGridLayout>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

#include "document/edits.h"
#include "document/label_file.h"
#include "editing/view_steps.h"
#include "evaluation/evaluate_dependents.h"
#include "render/object_rect.h"
#include "render/screen_mapping.h"
#include "render/sheet_painter.h"
#include "render/units.h"
#include "ui/label_canvas.h"
#include "ui/ruler_bar.h"
#include "ui/texts.h"

namespace labrix::ui {

// Members are built in header order, so messages_ and printerPixelsPerInch_ exist before drawing_
// and measuring_ take them. The pixels per inch are at least 1 even when the printer reports 0.
LabelWindow::LabelWindow(DesignerContext& context, document::LabelDocument document,
                         QWidget* parent)
    : QWidget(parent),
      context_(context),
      messages_(this),
      printerPixelsPerInch_(std::max(1, context.printer.pixelsPerInchX())),
      drawing_(messages_),
      measuring_(printerPixelsPerInch_, messages_),
      printDialog_(this, context.printer),
      prompts_(*this),
      browserView_(this, context.windowPlaces),
      view_(render::savedView(document)) {
    session_ = std::make_unique<session::LabelSession>(
        std::move(document), context.settings,
        session::SessionPorts{messages_, context.printer, drawing_, measuring_.measurer(), *this,
                              unanswered_, printDialog_, browserView_},
        context.drivers);
    // Registering makes every edit reach documentChanged; the destructor removes the listener
    // again.
    session_->history().addListener(*this);

    canvas_ = new LabelCanvas(*this);
    topRuler_ = new RulerBar(*this, editing::RulerAxis::Horizontal, canvas_);
    leftRuler_ = new RulerBar(*this, editing::RulerAxis::Vertical, canvas_);
    // The turn button is a child of the canvas and sits where the two rulers meet.
    turnButton_ = new QToolButton(canvas_);
    turnButton_->setAccessibleName(QStringLiteral("Etikett-Drehung"));
    turnButton_->setFocusPolicy(Qt::NoFocus);
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    horizontal_->setAccessibleName(QStringLiteral("Bildlauf waagerecht"));
    vertical_->setAccessibleName(QStringLiteral("Bildlauf senkrecht"));
    // The scroll bars never take focus, so keys stay with the canvas.
    for (QScrollBar* bar : {horizontal_, vertical_}) bar->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(canvas_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);

    // Ranges are set before the values, since setValue clamps to the current range. The signals
    // are connected afterwards, so these first values do not run scrollTo.
    updateScrollRanges();
    horizontal_->setValue(view_.scrollX);
    vertical_->setValue(view_.scrollY);
    connect(horizontal_, &QScrollBar::valueChanged, this,
            [this](int value) { scrollTo(value, view_.scrollY); });
    connect(vertical_, &QScrollBar::valueChanged, this,
            [this](int value) { scrollTo(view_.scrollX, value); });
    // This sets the ruler thickness in view_, lays out the rulers and recomputes the scroll
    // ranges.
    setRulersShown(true);
    setFocusProxy(canvas_);
}

LabelWindow::~LabelWindow() {
    session_->history().removeListener(*this);
}

void LabelWindow::setFilePath(std::filesystem::path path) {
    filePath_ = std::move(path);
    setWindowTitle(QString::fromStdString(filePath_.string()));
}

std::string LabelWindow::caption() const {
    return toCp1252(windowTitle());
}

bool LabelWindow::saveAs(const std::filesystem::path& path) {
    document::LabelDocument& label = document();
    // render::keepView is handed the window's view before the save, so whatever it records goes
    // into the file.
    render::keepView(label, view_);
    if (!document::saveLabel(label, path, messages_)) return false;
    // The title follows label.fileName, the name the save recorded, not the path that was passed
    // in.
    setFilePath(label.fileName);
    modified_ = false;
    emit stateChanged();
    return true;
}

std::int32_t LabelWindow::pixelsPerInch() const {
    return render::restingPixelsPerInch(view_.zoomPercent);
}

double LabelWindow::toMm(std::int32_t labelPixels) const {
    return render::pixelsToMm(labelPixels, pixelsPerInch());
}

std::pair<double, double> LabelWindow::visibleOrigin() const {
    // The canvas point just past both rulers is the first label point that can be seen.
    const editing::Point origin = canvas_->toLabel(QPoint(view_.rulerLeft, view_.rulerTop));
    return {toMm(origin.x), toMm(origin.y)};
}

std::pair<double, double> LabelWindow::selectionOriginMm() const {
    const editing::Rect frame = selection_.frame();
    return {toMm(frame.left), toMm(frame.top)};
}

void LabelWindow::updateScrollRanges() {
    const std::int32_t ppi = pixelsPerInch();
    const int across = view_.rulerTop;
    const int down = view_.rulerLeft;
    horizontal_->setRange(0, editing::scrollMaximum(ppi, across));
    vertical_->setRange(0, editing::scrollMaximum(ppi, down));
    // The page step is a tenth of the canvas, but at least 1: an 800 pixel wide canvas steps by
    // 80.
    horizontal_->setPageStep(std::max(1, canvas_->width() / 10));
    vertical_->setPageStep(std::max(1, canvas_->height() / 10));
}

void LabelWindow::scrollTo(std::int32_t x, std::int32_t y) {
    // setValue below emits valueChanged, which calls scrollTo again with the same values; the
    // equality check ends that round trip.
    x = std::clamp(x, horizontal_->minimum(), horizontal_->maximum());
    y = std::clamp(y, vertical_->minimum(), vertical_->maximum());
    if (x == view_.scrollX && y == view_.scrollY) return;
    view_.scrollX = x;
    view_.scrollY = y;
    horizontal_->setValue(x);
    vertical_->setValue(y);
    canvas_->invalidate();
    topRuler_->update();
    leftRuler_->update();
}

void LabelWindow::setZoom(std::int32_t zoomPercent) {
    zoomPercent = std::clamp(zoomPercent, editing::kMinimumZoom, editing::kMaximumZoom);
    if (zoomPercent == view_.zoomPercent) return;
    const std::int32_t before = pixelsPerInch();
    view_.zoomPercent = zoomPercent;
    const std::int32_t after = pixelsPerInch();
    // Blocking the bars keeps setRange and setValue from calling scrollTo while the zoom and the
    // scroll values are still half updated. The blockers lift when the function returns.
    const QSignalBlocker blockAcross(horizontal_);
    const QSignalBlocker blockDown(vertical_);
    updateScrollRanges();
    // The scroll values are rescaled from the old pixels per inch to the new ones, so they follow
    // the change of zoom.
    view_.scrollX = editing::rescaledScroll(view_.scrollX, before, after);
    view_.scrollY = editing::rescaledScroll(view_.scrollY, before, after);
    horizontal_->setValue(view_.scrollX);
    vertical_->setValue(view_.scrollY);
    // The selection's rectangles are in label pixels, which depend on the zoom, so they are
    // rebuilt at the new value.
    selection_.rebuild(document(), after);
    canvas_->invalidate();
    topRuler_->update();
    leftRuler_->update();
    emit stateChanged();
}

void LabelWindow::setRulersShown(bool shown) {
    const int thickness = shown ? editing::kRulerThickness : 0;
    // A thickness of 0 with hidden rulers lets the label start at the canvas edge.
    view_.rulerLeft = view_.rulerTop = thickness;
    topRuler_->setVisible(shown);
    leftRuler_->setVisible(shown);
    turnButton_->setVisible(shown);
    layoutRulers();
    updateScrollRanges();
    canvas_->invalidate();
}

void LabelWindow::layoutRulers() {
    const int thickness = editing::kRulerThickness;
    topRuler_->setGeometry(0, 0, canvas_->width(), thickness);
    // The left ruler starts below the top ruler; for a canvas shorter than a ruler its height
    // stays at 0.
    leftRuler_->setGeometry(0, thickness, thickness, std::max(0, canvas_->height() - thickness));
    turnButton_->setGeometry(0, 0, thickness, thickness);
    // The caption depends on the sheet's orientation, which is why documentChanged lays the rulers
    // out again when the sheet format changes.
    turnButton_->setText(fromCp1252(render::turnButtonCaption(document().sheetFormat.Ausrichtung)));
}

void LabelWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutRulers();
    updateScrollRanges();
}

void LabelWindow::setFormatFramesShown(bool shown) {
    view_.showFormatFrames = shown;
    canvas_->invalidate();
}

void LabelWindow::setInsertMode(InsertMode mode) {
    insertMode_ = mode;
    canvas_->setCursor(mode == InsertMode::Pointer ? Qt::ArrowCursor : Qt::CrossCursor);
    // Inserting a format frame switches the format frames on so the new frame can be seen.
    if (mode == InsertMode::Frame) setFormatFramesShown(true);
    emit stateChanged();
}

variables::EvaluationContext LabelWindow::evaluation() {
    return {measurer(), printerPixelsPerInch_, session_->settings().globalDirectory};
}

void LabelWindow::refresh(document::LabelDocument& document, document::ObjectRef changed) {
    variables::evaluateDependentsOf(document, changed, evaluation());
}

void LabelWindow::documentChanged(const document::LabelDocument& label,
                                  const document::DocumentChange& change) {
    modified_ = true;
    // The change is kept so that undo and redo can select what it inserted or changed.
    lastChange_ = change;
    if (change.sheetFormatChanged) layoutRulers();
    // The selection is rebuilt from the changed document before view_ copies its ids and the
    // canvas repaints the changed parts.
    selection_.rebuild(label, pixelsPerInch());
    view_.selection = selection_.ids();
    canvas_->invalidate(label, change);
    emit stateChanged();
}

void LabelWindow::selectionChanged() {
    view_.selection = selection_.ids();
    emit stateChanged();
}

void LabelWindow::selectObjects(const std::vector<document::ObjectId>& ids) {
    const document::LabelDocument& label = document();
    selection_.clear();
    for (const document::ObjectId id : ids)
        if (const std::optional<document::ObjectRef> ref = label.refOf(id))
            selection_.add(id, render::objectRect(label, *ref, pixelsPerInch()));
    selectionChanged();
    canvas_->update();
}

// A print clears the selection from its job's thread: the window does it on its own.
void LabelWindow::clearSelection() {
    // Called without a connection type, invokeMethod runs the lambda in this object's thread:
    // queued when the caller is on another thread.
    QMetaObject::invokeMethod(this, [this] {
        selection_.clear();
        selectionChanged();
        canvas_->update();
    });
}

void LabelWindow::selectChanged() {
    // Inserted objects come first, then changed ones, both taken from the change documentChanged
    // stored during the undo or redo.
    std::vector<document::ObjectId> ids = lastChange_.inserted;
    ids.insert(ids.end(), lastChange_.changed.begin(), lastChange_.changed.end());
    selectObjects(ids);
}

// Undo and redo select what they brought back or moved, so the user sees what changed.
void LabelWindow::undo() {
    // Nothing happens while a drag or a band is running, nor when there is nothing left to undo.
    if (canvas_->gestureRunning() || !history().undo()) return;
    selectChanged();
}

void LabelWindow::redo() {
    if (canvas_->gestureRunning() || !history().redo()) return;
    selectChanged();
}

void LabelWindow::deleteSelection() {
    if (selection_.empty() || editingLocked_) return;
    const std::vector<document::ObjectId> ids = selection_.ids();
    // If the removal fails, the selection is left as it was.
    if (!document::removeObjects(history(), messages_, ids)) return;
    selection_.clear();
    selectionChanged();
}

void LabelWindow::align(editing::AlignAxis axis, editing::AlignMode mode) {
    // At least two objects are needed to align them against each other.
    if (selection_.count() < 2) return;
    editing::alignObjects(history(), selection_.ids(), axis, mode);
}

void LabelWindow::turnSelection(std::int32_t direction) {
    if (selection_.empty() || editingLocked_) return;
    // The ids, the frame, the starting frame and the frame's turn are recorded before the edit.
    // Afterwards keepTurn gets the turned frame along with that starting frame.
    const editing::TurningSelection before{selection_.ids(), selection_.frame(),
                                           selection_.startFrame(), selection_.frameTurn()};
    const editing::SelectionTurn turned =
        editing::turnSelection(history(), before, direction, pixelsPerInch());
    selection_.keepTurn(turned.frameTurn, turned.frame, before.startFrame);
    canvas_->update();
}

void LabelWindow::turnLabel() {
    if (editingLocked_) return;
    editing::turnLabel(history());
}

void LabelWindow::reorderSelected(bool toFront) {
    // Only a single selected object is moved in the drawing order; toFront places it first.
    if (selection_.count() != 1) return;
    document::reorderObject(history(), selection_.ids().front(),
                            toFront ? document::OrderPlace::First : document::OrderPlace::Last);
}

void LabelWindow::duplicateSelectionInLabels() {
    if (selection_.empty()) return;
    editing::duplicateInLabels(history(), selection_.ids());
}

void LabelWindow::editFirstSelected() {
    if (selection_.empty()) return;
    const document::ObjectId id = selection_.ids().front();
    const std::optional<document::ObjectRef> ref = document().refOf(id);
    if (!ref) return;
    // A selected format frame opens the label format dialog; any other object opens its own editor
    // through the history.
    if (ref->kind == document::ObjectKind::Frame)
        prompts_.editLabelFormat();
    else
        document::editObject(history(), editingPorts(), id);
}

// This repaints everything without any edit having happened, and the rulers with it.
void LabelWindow::repaintLabel() {
    canvas_->invalidate();
    topRuler_->update();
    leftRuler_->update();
}

}  // namespace labrix::ui
