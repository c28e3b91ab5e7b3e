/*
 * Plays metafile drawing calls onto a canvas. Each call takes logical coordinates and maps them
 * through the world transform, then the page transform (map mode, window and viewport, or the
 * picture frame), then the fixed device-to-canvas transform built in the constructor, and clamps
 * every point into a box around the target. One State value holds pen, brush, font, colours,
 * mapping, current position and clip, and saveState/restoreState copy it whole. Between beginPath
 * and endPath, figures join a recorded path in canvas pixels instead of being drawn, and one later
 * fill, stroke or clip call uses the finished path up. The destructor puts back the canvas
 * settings captured at construction.
 */
#include "render/metafile_playback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/raster_operations.h"

namespace labrix::render {

namespace {

// Text alignment flags of SetTextAlign.
constexpr std::uint32_t kUpdateCurrentPosition = 1;
// Horizontal alignment is textAlign masked with kCentre (0 left, 2 right, 6 centre). Vertical
// alignment is textAlign masked with kBaseline (0 top, 8 bottom, 24 baseline).
constexpr std::uint32_t kRight = 2;
constexpr std::uint32_t kCentre = 6;
constexpr std::uint32_t kBottom = 8;
constexpr std::uint32_t kBaseline = 24;
// Where the baseline lies in a text cell when the font's own ascent is not at hand: the share
// of the cell above the baseline in the usual Latin faces.
constexpr double kAscentShare = 0.8;
// Values of the mode argument of selectClipPath and selectClipRegion; any other mode falls to
// their default handling.
constexpr std::uint32_t kRegionAnd = 1;
constexpr std::uint32_t kRegionOr = 2;
constexpr std::uint32_t kRegionDiff = 4;
constexpr std::uint32_t kRegionCopy = 5;

// True only when all six coefficients are finite; it guards world transforms and image placements
// against NaN and infinity.
bool finite(const Transform& t) {
    return std::isfinite(t.m11) && std::isfinite(t.m12) && std::isfinite(t.m21) &&
           std::isfinite(t.m22) && std::isfinite(t.dx) && std::isfinite(t.dy);
}

// Used before dividing: zero, infinity and NaN become 1, so a degenerate frame or extent maps at
// scale 1 instead of dividing by zero.
double nonZero(double value) {
    return value == 0.0 || !std::isfinite(value) ? 1.0 : value;
}

// Each case maps the unit square onto itself, which is why the translations are 0 or 1: the turned
// picture stays inside the square that toTarget stretches onto the device rectangle.
Transform turnOfUnitSquare(std::int32_t quarterTurns) {
    // Brings any count, negative ones included, into 0..3; for example -1 gives ((-1 % 4) + 4) % 4
    // = 3.
    switch (((quarterTurns % 4) + 4) % 4) {
        case 1: return {0, -1, 1, 0, 0, 1};
        case 2: return {-1, 0, 0, -1, 1, 1};
        case 3: return {0, 1, -1, 0, 1, 0};
        default: return {};
    }
}

// NaN goes to the low end.
double held(double value, double low, double high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

// Clamps each axis on its own, so the box must have left <= right and top <= bottom, as clamp_
// does because the device rectangle is normalized.
PointF held(PointF p, const BoxF& box) {
    return {held(p.x, box.left, box.right), held(p.y, box.top, box.bottom)};
}

MetafileBrush solidBrush(ColorRef color) {
    return {{BrushStyle::Solid, color}};
}

// Only the colour and visibility are set; the rest of the stroke keeps Stroke's defaults.
MetafilePen cosmeticPen(ColorRef color, bool visible = true) {
    MetafilePen pen;
    pen.stroke.color = color;
    pen.visible = visible;
    return pen;
}

}  // namespace

// The constructor builds deviceToCanvas_ as picture frame to unit square, quarter turn, then unit
// square to target pixels. With picture (0,0)-(200,100) and device target (10,20)-(410,220), the
// corner (200,100) goes to unit (1,1) and then to (410,220).
MetafilePlayback::MetafilePlayback(Canvas& canvas, const BoxF& picture, const Rect& target,
                                   std::int32_t quarterTurns, PointF devicePixelsPerMm)
    : canvas_(canvas),
      savedMapping_(canvas.mapping()),
      savedFont_(canvas.font()),
      savedTextColor_(canvas.textColor()),
      savedBackground_(canvas.backgroundMode()),
      pixelsPerMm_(devicePixelsPerMm),
      pictureFrame_(picture) {
    // The target is converted with the canvas's mapping as it is at construction and normalized,
    // so width and height are not negative.
    const Rect device = savedMapping_.toDevice(target).normalized();
    const double width = nonZero(picture.right - picture.left);
    const double height = nonZero(picture.bottom - picture.top);
    const Transform toUnit{
        1 / width, 0, 0, 1 / height, -picture.left / width, -picture.top / height};
    const Transform toTarget{static_cast<double>(device.width()),
                             0,
                             0,
                             static_cast<double>(device.height()),
                             static_cast<double>(device.left),
                             static_cast<double>(device.top)};
    deviceToCanvas_ = toUnit.then(turnOfUnitSquare(quarterTurns)).then(toTarget);
    // A 400 x 200 pixel target gets a margin of 4 * 400 + 64 = 1664 pixels on every side of
    // clamp_.
    const double margin = 4.0 * std::max(device.width(), device.height()) + 64;
    clamp_ = {device.left - margin, device.top - margin, device.right + margin,
              device.bottom + margin};
    frame_ = rectanglePath({static_cast<double>(device.left), static_cast<double>(device.top),
                            static_cast<double>(device.right), static_cast<double>(device.bottom)});
    // The initial selection is a black cosmetic pen and a white solid brush.
    dc_.pen = cosmeticPen(0);
    dc_.brush = solidBrush(0xFFFFFF);
    // Clips to the target frame from the start, so nothing can be drawn outside the target even
    // before the metafile sets a clip.
    applyClip();
}

// The clip is cleared rather than put back; the mapping, font, text colour and background mode
// return to the values saved at construction.
MetafilePlayback::~MetafilePlayback() {
    canvas_.setClip({});
    canvas_.setMapping(savedMapping_);
    canvas_.selectFont(savedFont_);
    canvas_.setTextColor(savedTextColor_);
    canvas_.setBackgroundMode(savedBackground_);
}

// --- objects

void MetafilePlayback::setObjectCount(std::size_t count) {
    // Capped at kObjects. The resize can also shrink the table, which drops any objects in slots
    // past count.
    objects_.resize(std::min(count, MetafileLimits::kObjects));
}

// Slots at or past kObjects are ignored. The table grows on demand, and an object already in the
// slot is replaced.
void MetafilePlayback::createObject(std::uint32_t slot, MetafileObject object) {
    if (slot >= MetafileLimits::kObjects) return;
    if (slot >= objects_.size()) objects_.resize(slot + 1);
    objects_[slot] = std::move(object);
}

// Takes the lowest empty slot. When none is empty the table grows by one while under kObjects;
// past that, the object is dropped.
void MetafilePlayback::createObjectInFreeSlot(MetafileObject object) {
    const auto free = std::find_if(objects_.begin(), objects_.end(),
                                   [](const auto& slot) { return !slot.has_value(); });
    if (free != objects_.end()) {
        *free = std::move(object);
    } else if (objects_.size() < MetafileLimits::kObjects) {
        objects_.emplace_back(std::move(object));
    }
}

void MetafilePlayback::selectObject(std::uint32_t slot) {
    // A set high bit marks a stock object, numbered by the low 31 bits.
    if (slot & 0x80000000u) {
        selectStockObject(slot & 0x7FFFFFFFu);
        return;
    }
    // Empty and out-of-range slots leave the selection unchanged.
    if (slot >= objects_.size() || !objects_[slot]) return;
    // OtherObject selects nothing. Pens, brushes and fonts are copied into the state, so a later
    // deleteObject of the slot leaves them selected.
    std::visit(
        [this](const auto& object) {
            using Kind = std::decay_t<decltype(object)>;
            if constexpr (std::is_same_v<Kind, MetafilePen>) dc_.pen = object;
            if constexpr (std::is_same_v<Kind, MetafileBrush>) dc_.brush = object;
            if constexpr (std::is_same_v<Kind, MetafileFont>) dc_.font = object;
        },
        *objects_[slot]);
}

// Numbers with no case here, such as 9 and 15, change nothing.
void MetafilePlayback::selectStockObject(std::uint32_t stock) {
    switch (stock) {
        case 0: dc_.brush = solidBrush(0xFFFFFF); break;
        case 1: dc_.brush = solidBrush(0xC0C0C0); break;
        case 2: dc_.brush = solidBrush(0x808080); break;
        case 3: dc_.brush = solidBrush(0x404040); break;
        case 4: dc_.brush = solidBrush(0); break;
        case 5: dc_.brush = {{BrushStyle::Clear, 0}}; break;
        case 6: dc_.pen = cosmeticPen(0xFFFFFF); break;
        case 7: dc_.pen = cosmeticPen(0); break;
        case 8: dc_.pen = cosmeticPen(0, false); break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
        // Every stock font becomes the default-constructed font.
        case 17: dc_.font = {}; break;
        case 18: dc_.brush = solidBrush(0xFFFFFF); break;
        case 19: dc_.pen = cosmeticPen(0); break;
        default: break;
    }
}

// Empties the slot only; a selection made from it stays, because selectObject copied it.
void MetafilePlayback::deleteObject(std::uint32_t slot) {
    if (slot < objects_.size()) objects_[slot].reset();
}

// --- state

void MetafilePlayback::saveState() {
    // Saves past kSavedStates are ignored.
    if (saved_.size() < MetafileLimits::kSavedStates) saved_.push_back(dc_);
}

// With three saved states, level -1 gives index 2 (the latest) and level 1 gives index 0. The
// chosen state becomes current and is dropped from the stack along with every later one.
void MetafilePlayback::restoreState(std::int32_t level) {
    const std::int64_t index = level < 0 ? static_cast<std::int64_t>(saved_.size()) + level
                                         : static_cast<std::int64_t>(level) - 1;
    // Out-of-range levels, level 0 among them (index -1), are ignored.
    if (index < 0 || index >= static_cast<std::int64_t>(saved_.size())) return;
    dc_ = std::move(saved_[static_cast<std::size_t>(index)]);
    saved_.resize(static_cast<std::size_t>(index));
    // The clip is part of the restored state, so the canvas clip is rebuilt from it.
    applyClip();
}

// --- mapping

void MetafilePlayback::setMapMode(std::int32_t mode) {
    // Values outside 1..8 are ignored; the remaining values match MapMode's numbering.
    if (mode < 1 || mode > 8) return;
    dc_.mapMode = static_cast<MapMode>(mode);
}

void MetafilePlayback::setWindowOrigin(PointF origin) {
    dc_.windowOrigin = origin;
}
void MetafilePlayback::setWindowExtent(PointF extent) {
    // A zero on either axis is ignored, so pageTransform never divides by a zero window extent.
    if (extent.x != 0 && extent.y != 0) dc_.windowExtent = extent;
}
void MetafilePlayback::setViewportOrigin(PointF origin) {
    dc_.viewportOrigin = origin;
}
void MetafilePlayback::setViewportExtent(PointF extent) {
    if (extent.x != 0 && extent.y != 0) dc_.viewportExtent = extent;
}
void MetafilePlayback::offsetWindowOrigin(PointF by) {
    dc_.windowOrigin = {dc_.windowOrigin.x + by.x, dc_.windowOrigin.y + by.y};
}
void MetafilePlayback::offsetViewportOrigin(PointF by) {
    dc_.viewportOrigin = {dc_.viewportOrigin.x + by.x, dc_.viewportOrigin.y + by.y};
}
// Zero denominators are ignored. The result goes through setWindowExtent, so a zero numerator is
// rejected there.
void MetafilePlayback::scaleWindowExtent(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    setWindowExtent({dc_.windowExtent.x * xNum / xDenom, dc_.windowExtent.y * yNum / yDenom});
}
void MetafilePlayback::scaleViewportExtent(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    setViewportExtent({dc_.viewportExtent.x * xNum / xDenom, dc_.viewportExtent.y * yNum / yDenom});
}

void MetafilePlayback::setWorldTransform(const Transform& world) {
    // A non-finite or singular world transform (determinant zero) is rejected, and the old one
    // stays.
    if (!finite(world) || world.m11 * world.m22 - world.m12 * world.m21 == 0) return;
    dc_.world = world;
}

void MetafilePlayback::modifyWorldTransform(const Transform& change, std::uint32_t mode) {
    switch (mode) {
        // Resets to the default Transform, the same one turnOfUnitSquare returns for no turn.
        case 1: dc_.world = {}; break;
        // a.then(b) applies a first, as logicalToCanvas chains world, page and device. Here the
        // change acts on points before the current world transform.
        case 2: setWorldTransform(change.then(dc_.world)); break;
        case 3: setWorldTransform(dc_.world.then(change)); break;
        case 4: setWorldTransform(change); break;
        default: break;
    }
}

// When enabled, the window is reset to the picture frame, which makes pageTransform the identity
// at first: sx = width / width = 1 and dx = left - left * 1 = 0. Disabling it leaves the window as
// it is.
void MetafilePlayback::setWindowIsFrame(bool windowIsFrame) {
    windowIsFrame_ = windowIsFrame;
    if (windowIsFrame) {
        dc_.windowOrigin = {pictureFrame_.left, pictureFrame_.top};
        dc_.windowExtent = {nonZero(pictureFrame_.right - pictureFrame_.left),
                            nonZero(pictureFrame_.bottom - pictureFrame_.top)};
    }
}

// In frame mode, the map mode and viewport are ignored. With frame (0,0)-(1000,500), window origin
// (100,0) and extent (500,250), sx = sy = 2 and dx = -200, so (100,0) maps to (0,0) and (600,250)
// maps to (1000,500).
Transform MetafilePlayback::pageTransform() const {
    const State& s = dc_;
    if (windowIsFrame_) {
        const double sx = (pictureFrame_.right - pictureFrame_.left) / nonZero(s.windowExtent.x);
        const double sy = (pictureFrame_.bottom - pictureFrame_.top) / nonZero(s.windowExtent.y);
        return {sx,
                0,
                0,
                sy,
                pictureFrame_.left - s.windowOrigin.x * sx,
                pictureFrame_.top - s.windowOrigin.y * sy};
    }
    // MapMode::Text keeps scale 1, so logical units equal metafile device units.
    double sx = 1.0;
    double sy = 1.0;
    // Metric modes have y pointing up, hence the negated sy. With 4 pixels per mm, LoMetric gives
    // sx = 0.4 and sy = -0.4, so 100 units are 10 mm, or 40 pixels. The extents are ignored here,
    // but the origins still apply below.
    const auto metric = [&](double millimetresPerUnit) {
        sx = pixelsPerMm_.x * millimetresPerUnit;
        sy = -pixelsPerMm_.y * millimetresPerUnit;
    };
    switch (s.mapMode) {
        case MapMode::Text: break;
        case MapMode::LoMetric: metric(0.1); break;
        case MapMode::HiMetric: metric(0.01); break;
        case MapMode::LoEnglish: metric(0.254); break;
        case MapMode::HiEnglish: metric(0.0254); break;
        case MapMode::Twips: metric(25.4 / 1440); break;
        case MapMode::Isotropic:
        case MapMode::Anisotropic:
            sx = s.viewportExtent.x / nonZero(s.windowExtent.x);
            sy = s.viewportExtent.y / nonZero(s.windowExtent.y);
            if (s.mapMode == MapMode::Isotropic) {
                // Isotropic uses the smaller magnitude on both axes and keeps each sign: sx = 2
                // and sy = -3 become 2 and -2.
                const double both = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(both, sx);
                sy = std::copysign(both, sy);
            }
            break;
    }
    // The window origin lands on the viewport origin.
    return {sx,
            0,
            0,
            sy,
            s.viewportOrigin.x - s.windowOrigin.x * sx,
            s.viewportOrigin.y - s.windowOrigin.y * sy};
}

// Recomputed on every call, so any change to the world or page state takes effect from the next
// shape drawn.
Transform MetafilePlayback::logicalToCanvas() const {
    return dc_.world.then(pageTransform()).then(deviceToCanvas_);
}

// Points are held inside a box far around the frame, so that a damaged coordinate costs no
// more to draw than the picture itself.
PointF MetafilePlayback::toCanvas(PointF logical) const {
    return held(logicalToCanvas().map(logical), clamp_);
}

// The lambda clamps each mapped point of the path into clamp_.
Path MetafilePlayback::toCanvas(const Path& logical) const {
    return logical.mapped(logicalToCanvas(), [this](PointF p) { return held(p, clamp_); });
}

// --- drawing

Stroke MetafilePlayback::canvasStroke() const {
    // The pen width is in logical units and is scaled by the whole transform's lengthScale, then
    // capped at clamp_'s width. Width 10 at scale 0.4 gives 4 pixels; width 2 gives 0.8, which
    // becomes 0 below.
    Stroke stroke = dc_.pen.stroke;
    const double limit = clamp_.right - clamp_.left;
    stroke.width = std::min(stroke.width * logicalToCanvas().lengthScale(), limit);
    // Thinner than a pixel draws as thin as the device can, as GDI does.
    if (!std::isfinite(stroke.width) || stroke.width < 1) stroke.width = 0;
    return stroke;
}

// Points are counted before the limit check, even for shapes that end up not drawn, so the limit
// is cumulative over the whole playback.
void MetafilePlayback::drawFilled(const Path& canvasPath, bool fill, bool outline) {
    count(canvasPath.pointCount());
    if (!withinLimits()) return;
    // A copy of the path takes the state's fill rule at draw time, and the canvas background mode
    // follows the state and is put back only by the destructor.
    if (fill && dc_.brush.brush.style != BrushStyle::Clear) {
        Path filled = canvasPath;
        filled.fillRule = dc_.fillRule;
        canvas_.setBackgroundMode(dc_.opaqueBackground ? BackgroundMode::Opaque
                                                       : BackgroundMode::Transparent);
        canvas_.fillPath(filled, dc_.brush.brush);
    }
    // An invisible pen skips the outline only; the fill above is unaffected.
    if (outline && dc_.pen.visible) canvas_.strokePath(canvasPath, canvasStroke());
}

// While recording, a figure is appended whole or, if it would push the path past kPathPoints,
// dropped whole. Nothing is drawn or counted. closed chooses fill only; closing the outline is up
// to the path builders.
void MetafilePlayback::figure(Path logical, bool closed) {
    Path canvasPath = toCanvas(logical);
    if (recording_) {
        if (recording_->pointCount() + canvasPath.pointCount() <= MetafileLimits::kPathPoints)
            recording_->append(canvasPath);
        return;
    }
    drawFilled(canvasPath, closed, true);
}

// Only moves the position. It ends the open figure, so the next line inside a path starts with a
// move.
void MetafilePlayback::moveTo(PointF p) {
    dc_.position = p;
    figureOpen_ = false;
}

void MetafilePlayback::lineTo(PointF p) {
    polylineTo(std::span<const PointF>(&p, 1));
}

// Fewer than two points draw nothing. The current position is not moved.
void MetafilePlayback::polyline(std::span<const PointF> points) {
    if (points.size() < 2) return;
    Path path;
    path.moveTo(points.front());
    for (const PointF p : points.subspan(1)) path.lineTo(p);
    figure(std::move(path), false);
}

// Lines on from the current position: in a path they continue its open figure.
void MetafilePlayback::polylineTo(std::span<const PointF> points) {
    // An empty span leaves the current position unchanged.
    if (points.empty()) return;
    if (recording_) {
        // A call that would pass kPathPoints is dropped whole, and the current position stays
        // where it was.
        if (recording_->pointCount() + points.size() > MetafileLimits::kPathPoints) return;
        // With no open figure, a new one starts at the current position.
        if (!figureOpen_) recording_->moveTo(toCanvas(dc_.position));
        for (const PointF p : points) recording_->lineTo(toCanvas(p));
        figureOpen_ = true;
    } else {
        Path path;
        path.moveTo(dc_.position);
        for (const PointF p : points) path.lineTo(p);
        drawFilled(toCanvas(path), false, true);
    }
    // The current position, in logical units, ends at the last point.
    dc_.position = points.back();
}

void MetafilePlayback::polyBezier(std::span<const PointF> points) {
    // Needs a start point and at least one three-point segment. Points past the last whole segment
    // are ignored: with 6 points, one segment uses points 1 to 3, and points 4 and 5 are left out.
    if (points.size() < 4) return;
    Path path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    figure(std::move(path), false);
}

void MetafilePlayback::polyBezierTo(std::span<const PointF> points) {
    // Starts from the current position, so three points make one segment.
    if (points.size() < 3) return;
    Path path;
    path.moveTo(dc_.position);
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    // Moves to the end of the last whole segment: with 7 points, 7 - 1 - 1 = 5, the end of the
    // segment at indices 3 to 5. The position moves even when the recording below drops the curve.
    dc_.position = points[points.size() - points.size() % 3 - 1];
    const Path canvasPath = toCanvas(path);
    if (recording_) {
        if (recording_->pointCount() + canvasPath.pointCount() > MetafileLimits::kPathPoints)
            return;
        // Continues the open figure: leave out the move to the current position.
        const std::vector<PointF>& p = canvasPath.points();
        if (!figureOpen_) recording_->moveTo(p.front());
        // Index 0 is the current position already added as the move, so segments start at 1.
        for (std::size_t i = 1; i + 2 < p.size(); i += 3)
            recording_->cubicTo(p[i], p[i + 1], p[i + 2]);
        figureOpen_ = true;
        return;
    }
    drawFilled(canvasPath, false, true);
}

// With 7 points and counts {3, 4, 5}, the first two figures use 3 and 4 points, and 5 stops the
// loop because no points remain. Counts below 2 are skipped but still advance. All figures fill as
// one path, so the fill rule decides where they overlap.
void MetafilePlayback::polyPolygon(std::span<const PointF> points,
                                   std::span<const std::uint32_t> counts) {
    Path path;
    std::size_t at = 0;
    for (const std::uint32_t n : counts) {
        // Written as a subtraction so it cannot overflow; at never passes points.size(), because
        // it only grows by an n that fits.
        if (n > points.size() - at) break;
        if (n >= 2) {
            path.moveTo(points[at]);
            for (std::size_t i = 1; i < n; ++i) path.lineTo(points[at + i]);
            path.close();
        }
        at += n;
    }
    if (!path.empty()) figure(std::move(path), true);
}

// Each sub-line is drawn or recorded as its own figure. Sub-lines below two points are dropped by
// polyline, and an overlong count ends the loop.
void MetafilePlayback::polyPolyline(std::span<const PointF> points,
                                    std::span<const std::uint32_t> counts) {
    std::size_t at = 0;
    for (const std::uint32_t n : counts) {
        if (n > points.size() - at) break;
        polyline(points.subspan(at, n));
        at += n;
    }
}

// The shape is built in logical coordinates and mapped afterwards, so a rotating world transform
// turns the shape with it.
void MetafilePlayback::rectangle(const BoxF& box) {
    figure(rectanglePath(box), true);
}

void MetafilePlayback::ellipse(const BoxF& box) {
    figure(ellipsePath(box), true);
}

void MetafilePlayback::roundRect(const BoxF& box, double cornerWidth, double cornerHeight) {
    figure(roundRectPath(box, cornerWidth, cornerHeight), true);
}

namespace {

// Arcs turn the other way on the canvas when the mapping mirrors the page.
bool counterClockwiseOnPage(bool counterClockwise, const Transform& toCanvas) {
    // The transform mirrors when its determinant is negative. Metric map modes do, since sx > 0
    // and sy < 0, so the arc direction flips in them.
    const bool mirrored = toCanvas.m11 * toCanvas.m22 - toCanvas.m12 * toCanvas.m21 < 0;
    return counterClockwise != mirrored;
}

}  // namespace

void MetafilePlayback::arc(const BoxF& box, PointF start, PointF end, ArcClosing closing) {
    Path path;
    appendArc(path, box, start, end,
              counterClockwiseOnPage(dc_.counterClockwise, logicalToCanvas()), closing);
    // Only an open arc is left unfilled.
    figure(std::move(path), closing != ArcClosing::Open);
}

void MetafilePlayback::arcTo(const BoxF& box, PointF start, PointF end) {
    Path path;
    path.moveTo(dc_.position);
    appendArc(path, box, start, end,
              counterClockwiseOnPage(dc_.counterClockwise, logicalToCanvas()), ArcClosing::Open,
              true);
    // The path is still logical here, so the current position stays in logical units.
    dc_.position = path.points().back();
    figure(std::move(path), false);
    // Inside a path, the figure stays open for the next polylineTo or polyBezierTo to continue.
    figureOpen_ = recording_.has_value();
}

void MetafilePlayback::angleArc(PointF centre, double radius, double startDegrees,
                                double sweepDegrees) {
    // Non-finite angles are rejected; the radius is not checked here.
    if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees)) return;
    Path path;
    path.moveTo(dc_.position);
    appendAngleArc(path, centre, radius, startDegrees, sweepDegrees);
    dc_.position = path.points().back();
    figure(std::move(path), false);
    figureOpen_ = recording_.has_value();
}

// Fills immediately, without an outline, even while a path is being recorded.
void MetafilePlayback::fillBox(const BoxF& box) {
    drawFilled(toCanvas(rectanglePath(box)), true, false);
}

void MetafilePlayback::fillBox(const BoxF& box, ColorRef color) {
    // The selected brush is swapped out only for this fill and then put back.
    const MetafileBrush brush = dc_.brush;
    dc_.brush = solidBrush(color);
    fillBox(box);
    dc_.brush = brush;
}

void MetafilePlayback::patternFill(const BoxF& box, std::uint32_t rasterOperation) {
    if (rasterOperation == kRopBlackness)
        fillBox(box, 0);
    else if (rasterOperation == kRopWhiteness)
        fillBox(box, 0xFFFFFF);
    else
        fillBox(box);
}

// The slot may hold a pen or font as well as a brush, so all three are put back after the fills.
void MetafilePlayback::fillBoxes(std::span<const BoxF> boxes,
                                 std::optional<std::uint32_t> brushSlot) {
    const State selected = dc_;
    if (brushSlot) selectObject(*brushSlot);
    for (const BoxF& box : boxes) fillBox(box);
    dc_.brush = selected.brush;
    dc_.pen = selected.pen;
    dc_.font = selected.font;
}

void MetafilePlayback::text(PointF reference, std::string_view cp1252,
                            const std::optional<BoxF>& opaqueBox,
                            const std::optional<BoxF>& clipBox) {
    // The opaque box is filled even when the string is empty.
    if (opaqueBox) fillBox(*opaqueBox, dc_.backgroundColor);
    if (cp1252.empty()) return;
    // Each character counts as one point toward the limit.
    count(cp1252.size());
    if (!withinLimits()) return;
    const Transform t = logicalToCanvas();
    // Length of the mapped x and y unit axes, used to scale the font width and height.
    const double xScale = std::hypot(t.m11, t.m12);
    const double yScale = std::hypot(t.m21, t.m22);
    LogFont font = dc_.font.font;
    // Sizes are held within ±4000 pixels. A nonzero size never rounds to 0, which would mean a
    // default size: height -12 at scale 0.04 gives -0.48, kept as -1.
    const auto scaled = [](std::int32_t length, double scale) {
        if (length == 0) return 0;
        const double value = std::clamp(length * scale, -4000.0, 4000.0);
        const auto rounded = static_cast<std::int32_t>(std::lround(value));
        return rounded != 0 ? rounded : (value < 0 ? -1 : 1);
    };
    font.height = scaled(font.height, yScale);
    font.width = scaled(font.width, xScale);
    // The direction of the page's x axis on the canvas adds to the font's own.
    const double axisDegrees = std::atan2(-t.m12, t.m11) * 180 / std::numbers::pi;
    // Escapement is in tenths of a degree, wrapped into 0..3600: 3500 + 200 gives 100, and -900
    // gives 2700.
    const double escapement = std::fmod(font.escapement + axisDegrees * 10, 3600.0);
    font.escapement =
        static_cast<std::int32_t>(std::lround(escapement < 0 ? escapement + 3600 : escapement));

    const bool fromPosition = (dc_.textAlign & kUpdateCurrentPosition) != 0;
    // With the update flag, text starts at the current position and the reference point is
    // ignored.
    const PointF anchor = toCanvas(fromPosition ? dc_.position : reference);
    // Text is placed in raw canvas pixels, so the mapping is reset until after textOut.
    canvas_.setMapping(Mapping{});
    canvas_.selectFont(font);
    const Size extent = canvas_.textExtent(cp1252);
    const double angle = font.escapement / 10.0 * std::numbers::pi / 180;
    // along is the baseline direction on the canvas and down is perpendicular to it; at escapement
    // 0 they are (1,0) and (0,1).
    const PointF along{std::cos(angle), -std::sin(angle)};
    const PointF down{std::sin(angle), std::cos(angle)};
    const std::uint32_t horizontal = dc_.textAlign & kCentre;
    const std::uint32_t vertical = dc_.textAlign & kBaseline;
    // The shifts move the anchor to the cell's top-left. With extent 100 x 20, centre and baseline
    // alignment, and anchor (300,200) at escapement 0, the text is drawn at (250,184).
    const double shiftAlong = horizontal == kCentre  ? -extent.cx / 2.0
                              : horizontal == kRight ? -static_cast<double>(extent.cx)
                                                     : 0.0;
    const double shiftDown = vertical == kBaseline ? -extent.cy * kAscentShare
                             : vertical == kBottom ? -static_cast<double>(extent.cy)
                                                   : 0.0;
    const double x = anchor.x + shiftAlong * along.x + shiftDown * down.x;
    const double y = anchor.y + shiftAlong * along.y + shiftDown * down.y;
    // The clip box joins the frame and state clip for this string only; applyClip restores the
    // state clip afterwards.
    if (clipBox) {
        std::vector<Path> clip{frame_};
        clip.insert(clip.end(), dc_.clip.begin(), dc_.clip.end());
        clip.push_back(toCanvas(rectanglePath(*clipBox)));
        canvas_.setClip(clip);
    }
    canvas_.setTextColor(dc_.textColor);
    canvas_.textOut(
        {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))},
        cp1252);
    canvas_.setMapping(savedMapping_);
    if (clipBox) applyClip();
    // The position advances only along logical x, by the pixel extent divided by xScale: 100
    // pixels at xScale 0.4 is 250 units, moving left for right alignment.
    if (fromPosition && xScale > 0)
        dc_.position.x += (horizontal == kRight ? -1 : 1) * extent.cx / xScale;
}

void MetafilePlayback::image(const RasterImage& picture, const BoxF& destination,
                             bool andWithPage) {
    if (picture.empty()) return;
    // An image counts as four points toward the limit.
    count(4);
    if (!withinLimits()) return;
    // Maps the image's pixel grid onto the destination: a 100 x 50 image into (0,0)-(200,100)
    // scales by 2 before logicalToCanvas.
    const Transform placement = Transform{(destination.right - destination.left) / picture.width,
                                          0,
                                          0,
                                          (destination.bottom - destination.top) / picture.height,
                                          destination.left,
                                          destination.top}
                                    .then(logicalToCanvas());
    constexpr double kFarthest = 1e7;
    // Placements that are non-finite, translated beyond 1e7 pixels, scaled beyond 1e7, or scaled
    // to zero are not drawn.
    if (!finite(placement) || std::abs(placement.dx) > kFarthest ||
        std::abs(placement.dy) > kFarthest || placement.lengthScale() > kFarthest ||
        placement.lengthScale() == 0)
        return;
    // The canvas ANDs upright pictures only; a turned one is drawn as it is.
    if (andWithPage && placement.m12 == 0 && placement.m21 == 0) {
        const Rect device{
            static_cast<std::int32_t>(std::lround(placement.dx)),
            static_cast<std::int32_t>(std::lround(placement.dy)),
            static_cast<std::int32_t>(std::lround(placement.dx + placement.m11 * picture.width)),
            static_cast<std::int32_t>(std::lround(placement.dy + placement.m22 * picture.height))};
        // A mirrored upright placement would give a rectangle with right < left, so the AND is
        // done only for positive scales; other images fall through to drawImage without it.
        if (placement.m11 > 0 && placement.m22 > 0) {
            canvas_.setMapping(Mapping{});
            canvas_.stretchImageAnd(device, picture);
            canvas_.setMapping(savedMapping_);
            return;
        }
    }
    canvas_.drawImage(picture, placement);
}

// --- paths

void MetafilePlayback::beginPath() {
    // Any finished path not yet used is discarded.
    recording_ = Path{};
    figureOpen_ = false;
    hasFinishedPath_ = false;
}

// Without a recording, the call is ignored. The finished path stays until a fill, stroke or clip
// call uses it.
void MetafilePlayback::endPath() {
    if (!recording_) return;
    finishedPath_ = std::move(*recording_);
    recording_.reset();
    hasFinishedPath_ = true;
    figureOpen_ = false;
}

void MetafilePlayback::abortPath() {
    recording_.reset();
    hasFinishedPath_ = false;
    figureOpen_ = false;
}

// The next line in the path starts a new figure instead of continuing the closed one.
void MetafilePlayback::closeFigure() {
    if (!recording_) return;
    recording_->close();
    figureOpen_ = false;
}

// The finished path is already in canvas pixels, so it is drawn without mapping again; the fill
// rule is the one current now.
void MetafilePlayback::fillPath() {
    if (!hasFinishedPath_) return;
    drawFilled(finishedPath_, true, false);
    hasFinishedPath_ = false;
}

void MetafilePlayback::strokePath() {
    if (!hasFinishedPath_) return;
    drawFilled(finishedPath_, false, true);
    hasFinishedPath_ = false;
}

void MetafilePlayback::strokeAndFillPath() {
    if (!hasFinishedPath_) return;
    drawFilled(finishedPath_, true, true);
    hasFinishedPath_ = false;
}

// The path is used up in every mode. kRegionAnd adds it to the clip; kRegionOr only clears the
// clip, leaving the frame; any other mode replaces the clip with the path.
void MetafilePlayback::selectClipPath(std::uint32_t mode) {
    if (!hasFinishedPath_) return;
    Path clip = finishedPath_;
    clip.fillRule = dc_.fillRule;
    hasFinishedPath_ = false;
    if (mode == kRegionAnd) {
        addClip(std::move(clip));
        return;
    }
    dc_.clip.clear();
    if (mode != kRegionOr) addClip(std::move(clip));
    applyClip();
}

// --- clipping

void MetafilePlayback::applyClip() {
    // The whole list, frame first, is sent on every change, so the canvas clip follows dc_.clip
    // after restores and replacements too.
    std::vector<Path> paths{frame_};
    paths.insert(paths.end(), dc_.clip.begin(), dc_.clip.end());
    canvas_.setClip(paths);
}

void MetafilePlayback::addClip(Path canvasPath) {
    // Past kClipPaths, further clips are ignored, so drawing is clipped less rather than failing.
    if (dc_.clip.size() >= MetafileLimits::kClipPaths) return;
    dc_.clip.push_back(std::move(canvasPath));
    applyClip();
}

void MetafilePlayback::intersectClipBox(const BoxF& box) {
    addClip(toCanvas(rectanglePath(box)));
}

// An even-odd path made of the clamp_ rectangle with the box as a hole keeps everything except the
// box. clamp_ is already in canvas pixels, so only the box is mapped.
void MetafilePlayback::excludeClipBox(const BoxF& box) {
    Path outside = rectanglePath(clamp_);
    outside.append(toCanvas(rectanglePath(box)));
    outside.fillRule = FillRule::EvenOdd;
    addClip(std::move(outside));
}

// The boxes are in metafile device units, so they go through deviceToCanvas_ alone and skip the
// world and page transforms.
void MetafilePlayback::selectClipRegion(std::span<const BoxF> deviceBoxes, std::uint32_t mode) {
    Path region;
    for (const BoxF& box : deviceBoxes)
        region.append(rectanglePath(box).mapped(deviceToCanvas_,
                                                [this](PointF p) { return held(p, clamp_); }));
    switch (mode) {
        case kRegionAnd: addClip(std::move(region)); break;
        case kRegionDiff: {
            Path outside = rectanglePath(clamp_);
            outside.append(region);
            outside.fillRule = FillRule::EvenOdd;
            addClip(std::move(outside));
            break;
        }
        case kRegionCopy:
            dc_.clip.clear();
            // Copying an empty region leaves only the frame as the clip.
            if (!region.empty()) dc_.clip.push_back(std::move(region));
            applyClip();
            break;
        default:
            // A union or difference with the clip cannot be drawn as an intersection: drawing
            // too much beats losing parts of the picture.
            dc_.clip.clear();
            applyClip();
            break;
    }
}

}  // namespace labrix::render
