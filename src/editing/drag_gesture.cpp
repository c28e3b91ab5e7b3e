#include "editing/drag_gesture.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "document/edits.h"
#include "document/geometry.h"
#include "editing/rect_union.h"
#include "render/drawing_positions.h"
#include "render/units.h"

namespace labrix::editing {

using document::ObjectKind;

namespace {

bool isHandle(Grab grab) {
    return grab >= Grab::TopLeft && grab <= Grab::Bottom;
}

bool movesLeft(Grab grab) {
    return grab == Grab::TopLeft || grab == Grab::BottomLeft || grab == Grab::Left;
}
bool movesRight(Grab grab) {
    return grab == Grab::TopRight || grab == Grab::BottomRight || grab == Grab::Right;
}
bool movesTop(Grab grab) {
    return grab == Grab::TopLeft || grab == Grab::TopRight || grab == Grab::Top;
}
bool movesBottom(Grab grab) {
    return grab == Grab::BottomLeft || grab == Grab::BottomRight || grab == Grab::Bottom;
}

// The sides the handle holds go to the point.
void moveSides(Rect& rect, Grab grab, Point point) {
    if (movesLeft(grab)) rect.left = point.x;
    if (movesRight(grab)) rect.right = point.x;
    if (movesTop(grab)) rect.top = point.y;
    if (movesBottom(grab)) rect.bottom = point.y;
}

// The sides the handle holds are placed again so that the rectangle has the size, the
// opposite sides staying where they are.
void fitToSize(Rect& rect, Grab grab, Size size) {
    if (movesLeft(grab)) rect.left = rect.right - size.cx;
    if (movesRight(grab)) rect.right = rect.left + size.cx;
    if (movesTop(grab)) rect.top = rect.bottom - size.cy;
    if (movesBottom(grab)) rect.bottom = rect.top + size.cy;
}

Rect shifted(Rect rect, std::int32_t dx, std::int32_t dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Writes a rectangle back into the object: the position from its left and top, its size too
// when it was resized freely, and the origin moved to the corner the object's turn uses.
void writeBack(document::LabelDocument& document, document::ObjectRef ref, Rect rect,
               bool takesSize, std::int32_t pixelsPerInch) {
    const auto mm = [pixelsPerInch](std::int32_t pixels) {
        return render::pixelsToMm(pixels, pixelsPerInch);
    };
    document::GeometryFields fields = document::geometry(document, ref);
    const std::int32_t turn = render::quarterTurnsOf(fields.rotation);
    if (takesSize) {
        double width = mm(rect.width());
        double height = mm(rect.height());
        if (turn % 2 == 1) std::swap(width, height);
        fields.width = width;
        fields.height = height;
    }
    double x = mm(rect.left);
    double y = mm(rect.top);
    switch (turn) {
        case 1: y += fields.width; break;
        case 2:
            x += fields.width;
            y += fields.height;
            break;
        case 3: x += fields.height; break;
        default: break;
    }
    fields.x = x;
    fields.y = y;
}

}  // namespace

// The one object being resized through its sizer, on a copy of the document, and the size
// the sizer last returned.
struct DragGesture::Sizing {
    document::LabelDocument scratch;
    document::ObjectRef ref;
    Size last;
};

DragGesture::DragGesture(const document::LabelDocument& document, const Selection& selection,
                         Grab grab, Point anchor, const SizerContext& context)
    : document_(document),
      ids_(selection.ids()),
      // Only a single object can be resized: several are moved whatever was grabbed.
      grab_(selection.count() > 1 && grab != Grab::None ? Grab::Inside : grab),
      anchor_(anchor),
      context_(context) {
    for (const SelectedObject& object : selection.objects()) start_.push_back(object.rect);
    rects_ = start_;
    if (!isHandle(grab_) || ids_.size() != 1) return;
    const std::optional<document::ObjectRef> ref = document.refOf(ids_.front());
    if (ref && hasSizer(document, *ref))
        sizing_ = std::make_unique<Sizing>(
            Sizing{document, *ref, {start_.front().width(), start_.front().height()}});
}

DragGesture::~DragGesture() = default;

void DragGesture::moveTo(Point point) {
    if (grab_ == Grab::Inside) {
        for (Rect& rect : rects_) rect = shifted(rect, point.x - anchor_.x, point.y - anchor_.y);
    } else if (isHandle(grab_)) {
        for (Rect& rect : rects_) {
            moveSides(rect, grab_, point);
            if (!sizing_) continue;
            if (const std::optional<Size> size =
                    runSizer(sizing_->scratch, sizing_->ref, rect, context_))
                sizing_->last = *size;
            fitToSize(rect, grab_, sizing_->last);
        }
    }
    anchor_ = point;
}

void DragGesture::nudge(std::int32_t dx, std::int32_t dy) {
    for (Rect& rect : rects_) rect = shifted(rect, dx, dy);
    nudged_ = true;
}

Rect DragGesture::frame() const {
    return unionOf(rects_);
}

bool DragGesture::changed() const {
    return rects_ != start_;
}

document::DocumentChange DragGesture::finish(document::EditHistory& history) {
    // The records are placed on a copy, where each field is written once even where a kind's
    // geometry names one field twice, and read back as the edit's geometries.
    document::LabelDocument placed = sizing_ ? sizing_->scratch : document_;
    const bool takesSize = isHandle(grab_) && !sizing_;
    std::vector<std::pair<document::ObjectId, document::Geometry>> places;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        const std::optional<document::ObjectRef> ref = placed.refOf(ids_[i]);
        if (!ref) continue;
        writeBack(placed, *ref, rects_[i].normalized(), takesSize, context_.windowPixelsPerInch);
        // A text's characters are widened or narrowed to fill its block as it is now.
        if (ref->kind == ObjectKind::Text) refitTextWidth(placed, ref->index, context_);
        places.emplace_back(ids_[i], document::geometry(placed, *ref).values());
    }
    const bool moved = grab_ == Grab::Inside && !nudged_;
    return document::placeObjects(
        history, moved ? document::kMoveCaption : document::kResizeCaption, places);
}

}  // namespace labrix::editing
