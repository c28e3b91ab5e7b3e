#pragma once

#include <QRawFont>

#include <utility>
#include <vector>

#include <string>

#include "pdf/page_document.h"
#include "platform/qt_device_context.h"

class QGlyphRun;
class QPainterPath;

namespace labrix::pdf {
class ContentStream;
}

namespace labrix::platform {

// The canvas that writes a PDF document directly, in device pixels of the given resolution
// with the origin at the top-left corner of the page. Texts keep their glyphs and characters
// (fonts are embedded as subsets), so a viewer can search and copy them; figures, lines and
// pictures are vector drawings that land on the same pixels as on a raster device.
class PdfCanvas final : public QtDeviceContext {
public:
    PdfCanvas(pdf::PageDocument& document, int pixelsPerInch, double pageHeightPoints);

    // Call at the start of every page, the first one included.
    void beginPage();

    void textOut(render::Point origin, std::string_view text) override;
    void fillRect(const render::Rect& rect, render::ColorRef color) override;
    void lineTo(render::Point point) override;
    void polyline(std::span<const render::Point> points) override;
    void rectangle(const render::Rect& rect) override;
    void ellipse(const render::Rect& rect) override;
    void roundRect(const render::Rect& rect, render::Size corner) override;
    void stretchImageAnd(const render::Rect& rect, const render::RasterImage& image) override;
    void fillPath(const render::Path& path, const render::Brush& brush) override;
    void strokePath(const render::Path& path, const render::Stroke& stroke) override;
    void setClip(std::span<const render::Path> paths) override;
    void drawImage(const render::RasterImage& image, const render::Transform& placement) override;

private:
    enum class Figure { Rectangle, Ellipse, RoundRect };

    pdf::ContentStream& out() { return document_.content(); }
    void strokeWithPen();
    void drawFigure(const render::Rect& rect, Figure figure, QSizeF corner = {});
    void fillWithHatch(const render::Brush& brush, double left, double top, double width,
                       double height);
    void writePath(const render::Path& path);
    std::string imageName(const render::RasterImage& image, bool whiteTransparent);
    void drawGlyphRun(const QGlyphRun& run, const QString& text, double baselineShift,
                      double horizontalScale);
    struct Face {
        pdf::FontFace embedded;
        bool trueTypeOutlines = false;
    };
    // Kept for the thread's life: every document of a job shows the same few faces.
    static const Face& faceOf(const QRawFont& font);
    // faceOf without reading the head table again for a font this canvas has drawn with.
    const Face& usedFaceOf(const QRawFont& font);

    pdf::PageDocument& document_;
    double pageHeight_;
    std::vector<std::pair<QRawFont, const Face*>> usedFaces_;
    bool clipped_ = false;  // a saved state holds the clip
};

}  // namespace labrix::platform
