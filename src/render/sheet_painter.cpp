/*
 * Paints the designer window's picture of the sheet. paintSheet fills the client area white,
 * hatches the page, outlines each label, then walks the drawing order: it draws each object and,
 * for duplicated ones, a marked copy on every other label. It works on a copy of the target whose
 * resolution is the zoom's resting one, or the one asked for. paintedRect gives the padded window
 * rectangle used to skip objects that fall outside the areas being repainted.
 */
#include "render/sheet_painter.h"

#include <algorithm>

#include "document/geometry.h"
#include "format/sheet_layout.h"
#include "render/drawing_positions.h"
#include "render/object_rect.h"
#include "render/units.h"

namespace labrix::render {

using document::ObjectKind;

namespace {

constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kWhite = rgb(255, 255, 255);
constexpr std::int32_t kMarkerSize = 11;

// Each millimetre coordinate is rounded to whole pixels at the placement resolution before
// toWindow shifts it into the window.
Point screenPoint(const DrawTarget& window, double x, double y) {
    const std::int32_t pixelsPerInch = window.placement.pixelsPerInch;
    return toWindow(window.view, pixelsPerInch,
                    Point{mmToWholePixels(x, pixelsPerInch), mmToWholePixels(y, pixelsPerInch)});
}

void paintPage(const document::LabelDocument& document, DrawTarget& window) {
    Canvas& canvas = window.canvas;
    const format::SheetFormat& sheet = document.sheetFormat;
    // An opaque background fills the gaps between the red hatch lines.
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.selectPen(Pen{PenStyle::Dot, 1, kRed});
    canvas.selectBrush(Brush{BrushStyle::ForwardDiagonal, kRed});
    const Point topLeft = screenPoint(window, 0.0, 0.0);
    const Point bottomRight = screenPoint(window, sheet.SeitenBreite, sheet.SeitenHoehe);
    canvas.rectangle({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    // The white brush and black pen stay selected for paintLabelOutlines. Its rounded rectangles
    // cover the hatch inside each label, so the hatch shows only between labels.
    canvas.selectBrush(Brush{BrushStyle::Solid, kWhite});
    canvas.selectPen(Pen{PenStyle::Solid, 1, 0});
    canvas.setBackgroundMode(BackgroundMode::Transparent);
}

void paintLabelOutlines(const document::LabelDocument& document, DrawTarget& window) {
    const format::SheetFormat& sheet = document.sheetFormat;
    // The same radius is used for both axes of each corner's rounding.
    const std::int32_t rounding =
        mmToWholePixels(sheet.EtikettRundung, window.placement.pixelsPerInch);
    for (std::int32_t column = 0; column < sheet.AnzahlEtikettenNeben; ++column) {
        for (std::int32_t row = 0; row < sheet.AnzahlEtikettenUeber; ++row) {
            const format::MmPoint origin = format::labelOrigin(sheet, column, row);
            const Point topLeft = screenPoint(window, origin.x, origin.y);
            const Point bottomRight =
                screenPoint(window, origin.x + sheet.EtikettBreite, origin.y + sheet.EtikettHoehe);
            window.canvas.roundRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y},
                                    {rounding, rounding});
        }
    }
}

// The 11 x 11 marker of a copy: a corner with a short diagonal, its corner at the copy's
// anchor, so that it lies inside the label however the label is turned.
RasterImage copyMarker(std::int32_t ausrichtung) {
    // The corner of the mark sits at top-left for turn 0, bottom-left for 1, bottom-right for 2
    // and top-right for 3.
    const bool cornerRight = ausrichtung == 2 || ausrichtung == 3;
    const bool cornerBottom = ausrichtung == 1 || ausrichtung == 2;
    RasterImage marker(kMarkerSize, kMarkerSize, kWhite);
    for (std::int32_t y = 0; y < kMarkerSize; ++y) {
        for (std::int32_t x = 0; x < kMarkerSize; ++x) {
            // u and v are distances from the corner's two edges. A pixel is black on either edge,
            // or on the diagonal within 8 pixels of the corner. Turn 2 mirrors both axes, so x =
            // 10 gives u = 0.
            const std::int32_t u = cornerRight ? kMarkerSize - 1 - x : x;
            const std::int32_t v = cornerBottom ? kMarkerSize - 1 - y : y;
            if (u == 0 || v == 0 || (u == v && u < 8)) marker.at(x, y) = 0;
        }
    }
    return marker;
}

Point markerCorner(Point anchor, std::int32_t ausrichtung) {
    switch (ausrichtung) {
        // Shifts the marker's top-left so that the anchor becomes the corner chosen in copyMarker.
        case 1: return {anchor.x, anchor.y - kMarkerSize};
        case 2: return {anchor.x - kMarkerSize, anchor.y - kMarkerSize};
        case 3: return {anchor.x - kMarkerSize, anchor.y};
        default: return anchor;
    }
}

// The copies of a duplicated object on every label after the first, in the sheet's order
// (down the first column, then the next), each with its marker.
void paintCopies(document::LabelDocument& document, document::ObjectRef ref, DrawTarget& window) {
    const format::SheetFormat& sheet = document.sheetFormat;
    const std::int32_t ausrichtung = quarterTurnsOf(sheet.Ausrichtung);
    const RasterImage marker = copyMarker(ausrichtung);
    document::GeometryFields fields = document::geometry(document, ref);
    const double x = fields.x;
    const double y = fields.y;
    // Puts the saved position back on every way out of the function, an exception from drawObject
    // included.
    struct PositionRestore {
        document::GeometryFields& fields;
        double x;
        double y;
        ~PositionRestore() {
            fields.x = x;
            fields.y = y;
        }
    } restore{fields, x, y};
    const format::MmPoint first = format::labelOrigin(sheet, 0, 0);
    // position counts labels in 64 bits, so the product of two large counts cannot overflow. Label
    // 1 (column 0, row 0) is skipped because the object itself lies there.
    std::int64_t position = 0;
    for (std::int32_t column = 0; column < sheet.AnzahlEtikettenNeben; ++column) {
        for (std::int32_t row = 0; row < sheet.AnzahlEtikettenUeber; ++row) {
            if (++position == 1) continue;
            const format::MmPoint origin = format::labelOrigin(sheet, column, row);
            // A copy keeps the object's offset from its own label. With the object at (15, 12),
            // the first label at (10, 10) and this label at (80, 10), the copy lands at (85, 12).
            fields.x = origin.x + (x - first.x);
            fields.y = origin.y + (y - first.y);
            drawObject(document, ref, {}, window);
            const Point corner = markerCorner(screenPoint(window, fields.x, fields.y), ausrichtung);
            // The marker is ANDed in, so its white pixels leave the drawing untouched and its
            // black pixels mark it.
            window.canvas.stretchImageAnd(
                {corner.x, corner.y, corner.x + kMarkerSize, corner.y + kMarkerSize}, marker);
        }
    }
}

bool reachesInto(const Rect& rect, const std::vector<Rect>& areas) {
    return std::any_of(areas.begin(), areas.end(), [&](const Rect& area) {
        // Strict comparisons: a rectangle that only touches an area along an edge does not reach
        // into it.
        return rect.left < area.right && area.left < rect.right && rect.top < area.bottom &&
               area.top < rect.bottom;
    });
}

}  // namespace

Rect paintedRect(const document::LabelDocument& document, document::ObjectRef ref,
                 const WindowView& view, std::int32_t pixelsPerInch) {
    const Rect rect = toWindow(view, pixelsPerInch, objectRect(document, ref, pixelsPerInch));
    // The margin grows with the resolution: 120 ppi gives 2 + 3 = 5 pixels.
    const std::int32_t margin = 2 + pixelsPerInch / 40;
    // A turned rectangle can have its edges reversed, so the padding is applied to the normalized
    // box.
    const Rect box = rect.normalized();
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

std::string turnButtonCaption(std::int32_t ausrichtung) {
    switch (ausrichtung) {
        // The degree sign is the single byte 0xB0, which is Latin-1 / Windows-1252 and not UTF-8.
        case 1: return "90\xB0";
        case 2: return "180\xB0";
        case 3: return "270\xB0";
        default: return "0\xB0";
    }
}

void paintSheet(document::LabelDocument& document, DrawTarget& target,
                const SheetPaintOptions& options) {
    DrawTarget window = target;
    // Zoom 150 % rests at 180 ppi.
    window.placement.pixelsPerInch = options.pixelsPerInch > 0
                                         ? options.pixelsPerInch
                                         : restingPixelsPerInch(target.view.zoomPercent);
    Canvas& canvas = window.canvas;
    // The fill starts at the ruler edges, so the rulers are left as they are.
    canvas.fillRect(
        {window.view.rulerLeft, window.view.rulerTop, options.clientSize.cx, options.clientSize.cy},
        kWhite);
    paintPage(document, window);
    paintLabelOutlines(document, window);
    const std::int32_t pixelsPerInch = window.placement.pixelsPerInch;
    // The loop walks a copy of the order, so drawing cannot disturb the iteration; contains skips
    // references that are no longer in the document.
    for (const document::ObjectRef ref : std::vector<document::ObjectRef>(document.order)) {
        if (!document.contains(ref)) continue;
        if (options.hideSelectedObjects && window.view.isSelected(document, ref)) continue;
        // Duplicated objects are kept, because their copies can land in an area even when the
        // original does not.
        if (!options.onlyAreas.empty() && !document::isDuplicated(document, ref) &&
            !reachesInto(paintedRect(document, ref, window.view, pixelsPerInch), options.onlyAreas))
            continue;
        drawObject(document, ref, {}, window);
        if (document::isDuplicated(document, ref)) paintCopies(document, ref, window);
    }
}

}  // namespace labrix::render
