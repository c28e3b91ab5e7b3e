#pragma once

// A canvas that writes what is drawn on it as an enhanced metafile, in device pixels of its
// resolution (MM_TEXT): the export to ".emf" and the clipboard's picture of copied objects.

#include <string>

#include "canvas/remembering_canvas.h"
#include "render/emf_records.h"

namespace labrix::render {

class EmfCanvas final : public RememberingCanvas {
public:
    // Texts are measured on reference (the printer's resolution), which is left as it was.
    EmfCanvas(Canvas& reference, Size pixels, int pixelsPerInch);

    // The metafile of everything drawn so far.
    std::string file() const { return records_.file(pixels_, dpi_); }

    int pixelsPerInchX() const override { return dpi_; }
    int pixelsPerInchY() const override { return dpi_; }
    Size textExtent(std::string_view text) override;
    void textOut(Point origin, std::string_view text) override;
    void fillRect(const Rect& rect, ColorRef color) override;
    void lineTo(Point point) override;
    void polyline(std::span<const Point> points) override;
    void rectangle(const Rect& rect) override;
    void ellipse(const Rect& rect) override;
    void roundRect(const Rect& rect, Size corner) override;
    void stretchImageAnd(const Rect& rect, const RasterImage& image) override;
    void fillPath(const Path& path, const Brush& brush) override;
    void strokePath(const Path& path, const Stroke& stroke) override;
    void setClip(std::span<const Path> paths) override;
    void drawImage(const RasterImage& image, const Transform& placement) override;

private:
    // The figure pen and brush of the canvas, in the metafile's object slots.
    void useFigureStyle();
    void usePen(std::int32_t style, std::int32_t width, ColorRef color);
    void useBrush(const Brush& brush);
    void useNullPen();
    void writePath(const Path& path);
    void writeBitmap(std::uint32_t type, const RasterImage& image, const Rect& destination,
                     std::uint32_t rasterOperation);
    Point device(Point logical) const { return mapping_.toDevice(logical); }

    Canvas& reference_;
    Size pixels_;
    int dpi_;
    EmfRecords records_;
    std::uint32_t penSlot_;
    std::uint32_t brushSlot_;
    std::uint32_t fontSlot_;
};

}  // namespace labrix::render
