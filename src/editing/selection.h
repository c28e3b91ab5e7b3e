#pragma once

// The selection of one label window: the selected objects in the order they were chosen, each
// with its rectangle in label pixels (document pixels at the window's resolution), the frame
// around them and where it started, and what the mouse is over.

#include <array>
#include <cstdint>
#include <vector>

#include "canvas/geometry.h"
#include "document/label_document.h"

namespace labrix::editing {

using render::Point;
using render::Rect;
using render::Size;

// What a point is over: one of the eight handles of a single selection, the inside of the
// selection, or nothing. The values are those the handles have always been numbered by.
enum class Grab : std::int32_t {
    None = 0,
    TopLeft = 1,
    BottomLeft = 2,
    TopRight = 3,
    BottomRight = 4,
    Left = 5,
    Right = 6,
    Top = 7,
    Bottom = 8,
    Inside = 10,
};

struct SelectedObject {
    document::ObjectId id = 0;
    Rect rect;       // now, label pixels
    Rect startRect;  // when it entered the selection
};

class Selection {
public:
    // The label holds up to 200 objects; a selection holds up to 199.
    static constexpr std::size_t kCapacity = 199;

    bool empty() const { return objects_.empty(); }
    std::size_t count() const { return objects_.size(); }
    const std::vector<SelectedObject>& objects() const { return objects_; }
    std::vector<document::ObjectId> ids() const;
    bool contains(document::ObjectId id) const;

    // The union of the rectangles, and the frame as the selection was made or last finished a
    // drag (turning the selection starts from it).
    Rect frame() const { return frame_; }
    Rect startFrame() const { return startFrame_; }
    // Quarter turns applied to the selection as a whole since it was made, 0..3.
    std::int32_t frameTurn() const { return frameTurn_; }
    // After a turn of the whole selection: the frame is the turned frame, not the union of
    // the turned objects rounded to pixels, and further turns still start from startFrame, so
    // that four turns restore the selection exactly.
    void keepTurn(std::int32_t frameTurn, Rect frame, Rect startFrame);

    void clear();
    // Makes the object the only selected one.
    void selectOnly(document::ObjectId id, Rect rect);
    // Appends an object; false when it is selected already or the selection is full.
    bool add(document::ObjectId id, Rect rect);
    // Shift+click: an unselected object is added; a selected one is removed unless it is the
    // only one. The frame is rebuilt from what remains.
    void toggle(document::ObjectId id, Rect rect);
    // Gives the objects their rectangles in selection order (a drag in progress); the frame
    // follows and becomes the start frame.
    void setRects(const std::vector<Rect>& rects);
    // Takes the rectangles from the document at the resolution again (after a zoom, an edit, an
    // undo); objects no longer in the document leave the selection.
    void rebuild(const document::LabelDocument& document, std::int32_t pixelsPerInch);

    // What the point (label pixels) is over. The handles are live only while exactly one
    // object is selected, each a 7 x 7 square around its point, tried in the order 1 to 8;
    // the inside is strictly inside the frame, borders excluded.
    Grab grabAt(Point point) const;

private:
    void rebuildFrame();

    std::vector<SelectedObject> objects_;
    Rect frame_;
    Rect startFrame_;
    std::int32_t frameTurn_ = 0;
};

// The centre points of the eight handles of a frame, in the order of their grab codes 1 to 8.
// The frame is drawn one pixel larger than the union on every side.
std::array<Point, 8> handlePoints(Rect frame);

// The cursor shape of a grab: the four diagonal and straight sizing arrows, the move cross or
// the default arrow.
enum class GrabCursor { Default, SizeNWSE, SizeNESW, SizeWE, SizeNS, SizeAll };
GrabCursor cursorOf(Grab grab);

}  // namespace labrix::editing
