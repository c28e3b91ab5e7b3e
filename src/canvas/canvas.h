#pragma once

#include <span>
#include <string_view>

#include "canvas/brush.h"
#include "canvas/geometry.h"
#include "canvas/log_font.h"
#include "canvas/mapping.h"
#include "canvas/path.h"
#include "canvas/pen.h"
#include "canvas/raster_image.h"

namespace labrix::render {

// The device context everything draws on: a window, a printer page, an image or a test
// recorder. Coordinates are logical units of the current mapping; texts are code page 1252.
// State (mapping, font, pen, text colour, current position) stays set until changed, as in GDI;
// whoever changes it for a drawing puts it back.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Device resolution in pixels per inch (LOGPIXELSX, LOGPIXELSY).
    virtual int pixelsPerInchX() const = 0;
    virtual int pixelsPerInchY() const = 0;

    virtual Mapping mapping() const = 0;
    virtual void setMapping(const Mapping& mapping) = 0;

    virtual ColorRef textColor() const = 0;
    virtual void setTextColor(ColorRef color) = 0;

    // The selected font; texts are drawn and measured with it.
    virtual LogFont font() const = 0;
    virtual void selectFont(const LogFont& font) = 0;
    // Width and cell height of a single-line text in the selected font, unturned.
    virtual Size textExtent(std::string_view text) = 0;
    // Draws a line of text whose cell has its top-left corner at origin, turned about that
    // corner by the font's escapement, in the text colour, on a transparent background.
    virtual void textOut(Point origin, std::string_view text) = 0;

    // Fills the rectangle (right and bottom edges excluded) with a solid colour.
    virtual void fillRect(const Rect& rect, ColorRef color) = 0;

    virtual Pen pen() const = 0;
    virtual void selectPen(const Pen& pen) = 0;
    virtual void moveTo(Point point) = 0;
    // A line with the selected pen from the current position to point, which becomes current.
    virtual void lineTo(Point point) = 0;
    // Connected lines with the selected pen; the current position is neither used nor moved.
    virtual void polyline(std::span<const Point> points) = 0;

    virtual Brush brush() const = 0;
    virtual void selectBrush(const Brush& brush) = 0;
    virtual BackgroundMode backgroundMode() const = 0;
    virtual void setBackgroundMode(BackgroundMode mode) = 0;

    // Closed figures as GDI draws them: filled with the selected brush and outlined with the
    // selected pen along the pixels just inside the right and bottom edges, so a rectangle from
    // 0 to 10 covers pixels 0 to 9. roundRect rounds each corner with an ellipse of the given
    // width and height.
    virtual void rectangle(const Rect& rect) = 0;
    virtual void ellipse(const Rect& rect) = 0;
    virtual void roundRect(const Rect& rect, Size corner) = 0;

    // Stretches the image into rect and combines it with what is drawn by bitwise AND, so its
    // white parts leave the page unchanged (StretchDIBits with SRCAND). Devices without pixels
    // to combine with (vector files) draw the white parts transparent instead.
    virtual void stretchImageAnd(const Rect& rect, const RasterImage& image) = 0;

    // Vector pictures (metafiles) draw in device pixels with fractions, whatever the mapping.
    // A path is filled with the brush given (hatch gaps as the background mode says) or
    // outlined with the stroke given.
    virtual void fillPath(const Path& path, const Brush& brush) = 0;
    virtual void strokePath(const Path& path, const Stroke& stroke) = 0;
    // Limits all drawing to the part inside every one of the paths (their intersection); no
    // paths lift the limit.
    virtual void setClip(std::span<const Path> paths) = 0;
    // The image's pixel area (0, 0) to (width, height), placed by the transform, drawn as it
    // is (SRCCOPY).
    virtual void drawImage(const RasterImage& image, const Transform& placement) = 0;
};

}  // namespace labrix::render
