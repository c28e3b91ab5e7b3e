#pragma once

#include <QFont>
#include <QPainter>

#include <filesystem>
#include <functional>
#include <optional>

#include "render/canvas/canvas.h"

namespace labrix::platform {

// The canvas over a QPainter whose coordinates are device pixels. Like a GDI device context it
// converts every coordinate through its mapping and rounds to whole pixels itself, so a
// rectangle always covers exactly the pixels it names; rectangles are drawn without
// antialiasing, texts with it.
class QtCanvas final : public render::Canvas {
public:
    // painter must stay active while the canvas draws on it.
    QtCanvas(QPainter& painter, int pixelsPerInchX, int pixelsPerInchY);

    int pixelsPerInchX() const override { return dpiX_; }
    int pixelsPerInchY() const override { return dpiY_; }
    render::Mapping mapping() const override { return mapping_; }
    void setMapping(const render::Mapping& mapping) override;
    render::ColorRef textColor() const override { return textColor_; }
    void setTextColor(render::ColorRef color) override { textColor_ = color; }
    render::LogFont font() const override { return font_; }
    void selectFont(const render::LogFont& font) override;
    render::Size textExtent(std::string_view text) override;
    void textOut(render::Point origin, std::string_view text) override;
    void fillRect(const render::Rect& rect, render::ColorRef color) override;
    render::Pen pen() const override { return pen_; }
    void selectPen(const render::Pen& pen) override { pen_ = pen; }
    void moveTo(render::Point point) override { position_ = point; }
    void lineTo(render::Point point) override;
    void polyline(std::span<const render::Point> points) override;
    render::Brush brush() const override { return brush_; }
    void selectBrush(const render::Brush& brush) override { brush_ = brush; }
    render::BackgroundMode backgroundMode() const override { return background_; }
    void setBackgroundMode(render::BackgroundMode mode) override { background_ = mode; }
    void rectangle(const render::Rect& rect) override;
    void ellipse(const render::Rect& rect) override;
    void roundRect(const render::Rect& rect, render::Size corner) override;
    void stretchImageAnd(const render::Rect& rect, const render::RasterImage& image) override;

private:
    void realizeFont();
    QPen devicePen() const;
    // Fills and outlines a figure through the centres of its edge pixels.
    void drawFigure(const render::Rect& rect, const std::function<void(const QRectF&)>& draw);

    QPainter& painter_;
    int dpiX_;
    int dpiY_;
    render::Mapping mapping_;
    render::ColorRef textColor_ = 0;
    render::LogFont font_;
    QFont deviceFont_;  // font_ at its device size
    render::Pen pen_;
    render::Brush brush_;
    render::BackgroundMode background_ = render::BackgroundMode::Opaque;
    render::Point position_;
};

enum class ImageFileFormat { Png, Bmp, Jpeg, Tiff, Svg, Pdf };

// The format named by a file's extension (".png", ".bmp", ".jpg" or ".jpeg", ".tif" or
// ".tiff", ".svg", ".pdf", any case).
std::optional<ImageFileFormat> imageFileFormatOf(const std::filesystem::path& path);
bool isVectorFormat(ImageFileFormat format);

// Draws on a white page of the given size in pixels at pixelsPerInch and writes it in the
// format of the file's extension, replacing the file only once it is complete. When
// drawingPixelsPerInch is given, the drawing is made at that resolution and scaled onto the
// page, as a metafile is played back onto a coarser device. False when the format is unknown,
// the page cannot be made or the file cannot be written. Needs a QGuiApplication (for the
// fonts).
bool drawToImageFile(const std::filesystem::path& path, render::Size pixels, int pixelsPerInch,
                     const std::function<void(render::Canvas&)>& draw,
                     int drawingPixelsPerInch = 0);

}  // namespace labrix::platform
