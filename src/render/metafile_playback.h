#pragma once

// The device context a metafile plays into: GDI's objects, state, paths and clipping, drawing
// through a canvas in the canvas's device pixels. The EMF and WMF readers turn records into
// these calls; everything here takes logical coordinates of the metafile.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "canvas/canvas.h"
#include "render/metafile_shapes.h"

namespace labrix::render {

struct MetafilePen {
    Stroke stroke;        // width in logical units; 0 for a cosmetic pen
    bool visible = true;  // false for PS_NULL
};

struct MetafileBrush {
    Brush brush;  // BrushStyle::Clear for BS_NULL
};

struct MetafileFont {
    LogFont font;  // height and width in logical units
};

// Palettes, regions and what else a metafile creates that draws nothing of its own.
struct OtherObject {};

using MetafileObject = std::variant<OtherObject, MetafilePen, MetafileBrush, MetafileFont>;

enum class MapMode {
    Text = 1,
    LoMetric,
    HiMetric,
    LoEnglish,
    HiEnglish,
    Twips,
    Isotropic,
    Anisotropic
};

// Limits that keep a damaged or hostile metafile from taking the machine.
struct MetafileLimits {
    static constexpr std::size_t kRecords = 1'000'000;
    static constexpr std::size_t kObjects = 65'536;
    static constexpr std::size_t kSavedStates = 1'024;
    static constexpr std::size_t kPathPoints = 1'000'000;
    static constexpr std::size_t kClipPaths = 64;
};

class MetafilePlayback {
public:
    // picture is the metafile's own frame in its device units, target the canvas rectangle (in
    // the canvas's mapping) it is stretched into after turning it by quarterTurns
    // counter-clockwise. devicePixelsPerMm gives the metric mapping modes their size.
    MetafilePlayback(Canvas& canvas, const BoxF& picture, const Rect& target,
                     std::int32_t quarterTurns, PointF devicePixelsPerMm);
    // Puts the canvas's settings back as they were.
    ~MetafilePlayback();
    MetafilePlayback(const MetafilePlayback&) = delete;
    MetafilePlayback& operator=(const MetafilePlayback&) = delete;

    // Objects: a table of slots. Stock objects are numbered as GetStockObject does.
    void setObjectCount(std::size_t count);
    void createObject(std::uint32_t slot, MetafileObject object);
    // The lowest free slot, as WMF numbers its objects.
    void createObjectInFreeSlot(MetafileObject object);
    void selectObject(std::uint32_t slot);
    void selectStockObject(std::uint32_t stock);
    void deleteObject(std::uint32_t slot);

    // State.
    void setTextColor(ColorRef color) { dc_.textColor = color; }
    void setBackgroundColor(ColorRef color) { dc_.backgroundColor = color; }
    void setBackgroundMode(bool opaque) { dc_.opaqueBackground = opaque; }
    void setFillRule(FillRule rule) { dc_.fillRule = rule; }
    void setTextAlign(std::uint32_t align) { dc_.textAlign = align; }
    void setArcCounterClockwise(bool counterClockwise) { dc_.counterClockwise = counterClockwise; }
    void saveState();
    // A negative level counts back from the latest saved state, a positive one is absolute.
    void restoreState(std::int32_t level);

    // Mapping.
    void setMapMode(std::int32_t mode);
    void setWindowOrigin(PointF origin);
    void setWindowExtent(PointF extent);
    void setViewportOrigin(PointF origin);
    void setViewportExtent(PointF extent);
    void offsetWindowOrigin(PointF by);
    void offsetViewportOrigin(PointF by);
    void scaleWindowExtent(double xNum, double xDenom, double yNum, double yDenom);
    void scaleViewportExtent(double xNum, double xDenom, double yNum, double yDenom);
    void setWorldTransform(const Transform& world);
    // mode 1 identity, 2 before the current one, 3 after it, 4 set.
    void modifyWorldTransform(const Transform& change, std::uint32_t mode);
    // For placeable WMF: the window rectangle is what the picture frame shows.
    void setWindowIsFrame(bool windowIsFrame);

    // Drawing.
    void moveTo(PointF p);
    void lineTo(PointF p);
    void polyline(std::span<const PointF> points);
    void polylineTo(std::span<const PointF> points);
    void polyBezier(std::span<const PointF> points);
    void polyBezierTo(std::span<const PointF> points);
    // Several closed figures filled as one (PolyPolygon); counts say how many points each has.
    void polyPolygon(std::span<const PointF> points, std::span<const std::uint32_t> counts);
    void polyPolyline(std::span<const PointF> points, std::span<const std::uint32_t> counts);
    void rectangle(const BoxF& box);
    void ellipse(const BoxF& box);
    void roundRect(const BoxF& box, double cornerWidth, double cornerHeight);
    void arc(const BoxF& box, PointF start, PointF end, ArcClosing closing);
    void arcTo(const BoxF& box, PointF start, PointF end);
    void angleArc(PointF centre, double radius, double startDegrees, double sweepDegrees);
    // Fills with the selected brush, or with a colour.
    void fillBox(const BoxF& box);
    void fillBox(const BoxF& box, ColorRef color);
    // A fill without a source bitmap: black, white, or the selected brush for any other
    // raster operation.
    void patternFill(const BoxF& box, std::uint32_t rasterOperation);
    // Fills with the brush in the object slot, or the selected one.
    void fillBoxes(std::span<const BoxF> boxes, std::optional<std::uint32_t> brushSlot);
    // The string at the reference point as the text alignment says; opaqueBox (when given) is
    // filled with the background colour first, clipBox limits the text.
    void text(PointF reference, std::string_view cp1252, const std::optional<BoxF>& opaqueBox,
              const std::optional<BoxF>& clipBox);
    // The image's pixel area placed onto the logical rectangle; andWithPage combines it with
    // what is drawn by bitwise AND (SRCAND), as pictures of labels are.
    void image(const RasterImage& picture, const BoxF& destination, bool andWithPage);

    // Paths.
    void beginPath();
    void endPath();
    void abortPath();
    void closeFigure();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    // RGN_AND 1 intersects the clip with the path, RGN_COPY 5 (and the others) replace it.
    void selectClipPath(std::uint32_t mode);

    // Clipping.
    void intersectClipBox(const BoxF& box);
    void excludeClipBox(const BoxF& box);
    // Rectangles in device units of the metafile; none with RGN_COPY lifts the clip.
    void selectClipRegion(std::span<const BoxF> deviceBoxes, std::uint32_t mode);

    // Whether more points may still be drawn; false once a metafile has drawn too many.
    bool withinLimits() const { return drawnPoints_ <= kMostDrawnPoints; }

private:
    static constexpr std::size_t kMostDrawnPoints = 20'000'000;

    struct State {
        MetafilePen pen;
        MetafileBrush brush;
        MetafileFont font;
        ColorRef textColor = 0;
        ColorRef backgroundColor = 0xFFFFFF;
        bool opaqueBackground = true;
        FillRule fillRule = FillRule::EvenOdd;
        std::uint32_t textAlign = 0;
        bool counterClockwise = true;
        MapMode mapMode = MapMode::Text;
        PointF windowOrigin{0, 0};
        PointF windowExtent{1, 1};
        PointF viewportOrigin{0, 0};
        PointF viewportExtent{1, 1};
        Transform world;
        PointF position{0, 0};   // logical
        std::vector<Path> clip;  // in canvas device pixels
    };

    Transform pageTransform() const;
    Transform logicalToCanvas() const;
    PointF toCanvas(PointF logical) const;
    Path toCanvas(const Path& logical) const;
    // A figure drawn now, or added to the path being recorded.
    void figure(Path logical, bool closed);
    void drawFilled(const Path& canvasPath, bool fill, bool outline);
    Stroke canvasStroke() const;
    void applyClip();
    void addClip(Path canvasPath);
    void count(std::size_t points) { drawnPoints_ += points; }

    Canvas& canvas_;
    // Canvas settings to put back.
    Mapping savedMapping_;
    LogFont savedFont_;
    ColorRef savedTextColor_;
    BackgroundMode savedBackground_;

    Transform deviceToCanvas_;
    Path frame_;  // the target rectangle, in canvas device pixels
    BoxF clamp_;  // coordinates are held inside this, far around the frame
    PointF pixelsPerMm_;
    bool windowIsFrame_ = false;
    BoxF pictureFrame_;

    State dc_;
    std::vector<State> saved_;
    std::vector<std::optional<MetafileObject>> objects_;
    std::optional<Path> recording_;  // the path between BeginPath and EndPath, canvas pixels
    Path finishedPath_;
    bool hasFinishedPath_ = false;
    bool figureOpen_ = false;  // the recorded path has a figure that lines continue
    std::size_t drawnPoints_ = 0;
};

}  // namespace labrix::render
