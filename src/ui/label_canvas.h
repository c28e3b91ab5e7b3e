#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <vector>

#include "document/document_change.h"
#include "editing/drag_gesture.h"
#include "render/screen_mapping.h"

namespace labrix::ui {

class LabelWindow;

// The drawing area of a label window (the rulers sit on its top and left edges): paints the
// sheet through the renderer, draws the selection's handles and the feedback of a drag or a
// rubber band over it, and turns mouse and keys into edits.
class LabelCanvas final : public QWidget {
    Q_OBJECT

public:
    explicit LabelCanvas(LabelWindow& window);
    ~LabelCanvas() override;

    // The label must be painted again (a scroll, a zoom, a new sheet).
    void invalidate();
    // After an edit: only where the objects it changed, put in or took out were painted and
    // are now is painted again; all of it when the drawing order, the sheet or a duplicated
    // object changed.
    void invalidate(const document::LabelDocument& label, const document::DocumentChange& change);
    render::ScreenMapping mapping() const;
    // A window point in label pixels, and back.
    editing::Point toLabel(QPoint window) const;
    QRect toWindow(const editing::Rect& label) const;
    // Where the mouse was last pressed, in window pixels: the context menu pastes there.
    QPoint lastPress() const { return lastPress_; }
    bool gestureRunning() const { return drag_ != nullptr || banding_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void paintLabel();
    // Picture pixels per window pixel.
    int pictureScale() const;
    // Where each object that is not duplicated is painted now, in the picture's pixels.
    std::unordered_map<document::ObjectId, render::Rect> paintedRects() const;
    void paintSelection(QPainter& painter) const;
    void paintFeedback(QPainter& painter) const;
    // The area the handles, outlines and band take on the window now.
    QRect feedbackArea() const;
    void refreshFeedback(const QRect& before);

    void insertAt(QPoint point);
    void pressInPointerMode(QMouseEvent* event);
    void selectAt(QPoint point, bool toggle);
    void beginGesture(editing::Grab grab, QPoint point);
    void finishGesture();
    void cancelGesture();
    void finishBand(QPoint point);
    void nudge(int key);
    void showContextMenu(QPoint point, bool overSelection);
    void updateCursor(QPoint point);
    void setLifted(bool lifted);

    LabelWindow& window_;
    QImage picture_;
    bool pictureValid_ = false;
    std::vector<render::Rect> damage_;  // of a valid picture, in its pixels
    // Where the objects that are not duplicated were painted in the picture, and where they
    // were to be painted when the damage was last noted.
    std::unordered_map<document::ObjectId, render::Rect> painted_;
    std::unordered_map<document::ObjectId, render::Rect> expected_;
    bool lifted_ = false;  // the selected objects are left out of the picture
    std::unique_ptr<editing::DragGesture> drag_;
    bool nudging_ = false;
    bool banding_ = false;
    QPoint bandAnchor_;
    QPoint bandPoint_;
    QPoint lastPress_;
};

}  // namespace labrix::ui
