/*
 * Keeps a window's selected objects with their pixel rectangles and the frame around them, and
 * tells what a point is over. add, toggle, setRects and rebuild change the object list or
 * rectangles and then call rebuildFrame, which sets both frame_ and startFrame_ to the union but
 * leaves frameTurn_ alone. selectOnly and clear set the frames directly and reset the turn, and
 * only keepTurn replaces the frame with a turned one. grabAt relies on handlePoints listing the
 * handles in grab-code order, so index plus one is the Grab value.
 */
#include "editing/selection.h"

#include <algorithm>
#include <cstdlib>

#include "editing/rect_union.h"
#include "render/object_rect.h"

namespace labrix::editing {

namespace {

// Half the side of a handle's target square: the 5 x 5 handle grown by one pixel.
constexpr std::int32_t kHandleReach = 3;

}  // namespace

std::vector<document::ObjectId> Selection::ids() const {
    std::vector<document::ObjectId> result;
    result.reserve(objects_.size());
    for (const SelectedObject& object : objects_) result.push_back(object.id);
    return result;
}

bool Selection::contains(document::ObjectId id) const {
    return std::ranges::any_of(objects_,
                               [id](const SelectedObject& object) { return object.id == id; });
}

void Selection::clear() {
    objects_.clear();
    frame_ = startFrame_ = {};
    frameTurn_ = 0;
}

void Selection::selectOnly(document::ObjectId id, Rect rect) {
    // Current and start rectangle begin equal, so a newly selected object counts as not yet moved.
    objects_.assign(1, SelectedObject{id, rect, rect});
    frame_ = startFrame_ = rect;
    frameTurn_ = 0;
}

bool Selection::add(document::ObjectId id, Rect rect) {
    // A duplicate or a 200th object is refused and the selection stays as it was.
    if (contains(id) || objects_.size() >= kCapacity) return false;
    objects_.push_back({id, rect, rect});
    rebuildFrame();
    return true;
}

void Selection::toggle(document::ObjectId id, Rect rect) {
    if (!contains(id)) {
        add(id, rect);
        return;
    }
    // Toggling the last selected object does nothing, so toggle cannot empty the selection.
    if (objects_.size() == 1) return;
    std::erase_if(objects_, [id](const SelectedObject& object) { return object.id == id; });
    rebuildFrame();
}

void Selection::setRects(const std::vector<Rect>& rects) {
    // Only as many rectangles as both lists hold are used: 3 rectangles for 5 objects change the
    // first 3, and extra rectangles are ignored.
    const std::size_t count = std::min(rects.size(), objects_.size());
    for (std::size_t i = 0; i < count; ++i) objects_[i].rect = rects[i];
    rebuildFrame();
}

void Selection::rebuild(const document::LabelDocument& document, std::int32_t pixelsPerInch) {
    // Objects whose id no longer resolves are removed first, so the refOf dereference in the next
    // loop always has a value.
    std::erase_if(objects_, [&](const SelectedObject& object) {
        return !document.refOf(object.id).has_value();
    });
    for (SelectedObject& object : objects_) {
        object.rect = render::objectRect(document, *document.refOf(object.id), pixelsPerInch);
        // startRect is reset too, so after a rebuild every object counts as unmoved.
        object.startRect = object.rect;
    }
    rebuildFrame();
}

void Selection::keepTurn(std::int32_t frameTurn, Rect frame, Rect startFrame) {
    frameTurn_ = frameTurn;
    frame_ = frame;
    startFrame_ = startFrame;
}

Grab Selection::grabAt(Point point) const {
    if (objects_.size() == 1) {
        const std::array<Point, 8> handles = handlePoints(frame_);
        for (std::size_t i = 0; i < handles.size(); ++i) {
            // A handle's target is every point within 3 pixels on both axes. On a small frame the
            // targets overlap, and the handle tried first wins.
            if (std::abs(point.x - handles[i].x) <= kHandleReach &&
                std::abs(point.y - handles[i].y) <= kHandleReach)
                return static_cast<Grab>(i + 1);
        }
    }
    const bool inside = frame_.left < point.x && point.x < frame_.right && frame_.top < point.y &&
                        point.y < frame_.bottom;
    // Border points and an empty selection give None. With frame left at 10, x 10 is outside and x
    // 11 can be inside.
    return !objects_.empty() && inside ? Grab::Inside : Grab::None;
}

void Selection::rebuildFrame() {
    std::vector<Rect> rects;
    rects.reserve(objects_.size());
    for (const SelectedObject& object : objects_) rects.push_back(object.rect);
    frame_ = startFrame_ = unionOf(rects);
}

std::array<Point, 8> handlePoints(Rect frame) {
    // The handles sit on the frame drawn one pixel outside the union.
    const std::int32_t left = frame.left - 1;
    const std::int32_t top = frame.top - 1;
    const std::int32_t right = frame.right + 1;
    const std::int32_t bottom = frame.bottom + 1;
    // Example: a frame from 10 to 20 grows to 9 to 21, and the middle is 9 + 12 / 2 = 15.
    const std::int32_t middleX = left + (right - left) / 2;
    const std::int32_t middleY = top + (bottom - top) / 2;
    return {Point{left, top},     Point{left, bottom},   Point{right, top},
            Point{right, bottom}, Point{left, middleY},  Point{right, middleY},
            Point{middleX, top},  Point{middleX, bottom}};
}

GrabCursor cursorOf(Grab grab) {
    switch (grab) {
        case Grab::TopLeft:
        case Grab::BottomRight: return GrabCursor::SizeNWSE;
        case Grab::BottomLeft:
        case Grab::TopRight: return GrabCursor::SizeNESW;
        case Grab::Left:
        case Grab::Right: return GrabCursor::SizeWE;
        case Grab::Top:
        case Grab::Bottom: return GrabCursor::SizeNS;
        case Grab::Inside: return GrabCursor::SizeAll;
        case Grab::None: break;
    }
    return GrabCursor::Default;
}

}  // namespace labrix::editing
