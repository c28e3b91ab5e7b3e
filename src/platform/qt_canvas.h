#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/qt_device_context.h"

namespace labrix::platform {

// The canvas over a QPainter whose coordinates are device pixels. Like a GDI device context it
// converts every coordinate through its mapping and rounds to whole pixels itself, so a
// rectangle always covers exactly the pixels it names; rectangles are drawn without
// antialiasing, texts with it.
class QtCanvas final : public QtDeviceContext {
public:
    // painter must stay active while the canvas draws on it.
    QtCanvas(QPainter& painter, int pixelsPerInchX, int pixelsPerInchY);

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
    QPen devicePen() const;
    QBrush figureBrush() const;
    // Fills and outlines a figure through the centres of its edge pixels.
    void drawFigure(const render::Rect& rect, const std::function<void(const QRectF&)>& draw);

    QPainter& painter_;
    std::optional<QPainterPath> outerClip_;
};

enum class ImageFileFormat { Png, Bmp, Jpeg, Tiff, Svg, Pdf, Emf };

// How many bits a raster file spends on a pixel: 24 for colour, or the fewest that keep every
// drawn pixel (one bit for black and white only, eight for greys, else colour). BlackAndWhite
// draws texts without grey edges, so that a black and white drawing keeps one bit a pixel.
enum class RasterDepth { Colour, Fewest, BlackAndWhite };

// The format named by a file's extension (".png", ".bmp", ".jpg" or ".jpeg", ".tif" or
// ".tiff", ".svg", ".pdf", any case; ".emf" in lower case only, as the metafile export knows
// it).
std::optional<ImageFileFormat> imageFileFormatOf(const std::filesystem::path& path);
bool isVectorFormat(ImageFileFormat format);

// The bytes of a picture in the format drawn as drawToImageFile draws it; nothing when the
// picture would be empty or cannot be made.
std::optional<QByteArray> encodeImage(ImageFileFormat format, render::Size pixels,
                                      int pixelsPerInch,
                                      const std::function<void(render::Canvas&)>& draw,
                                      int drawingPixelsPerInch = 0,
                                      RasterDepth depth = RasterDepth::Colour);

// A white picture of the given size in pixels at pixelsPerInch with the drawing on it, drawn
// as encodeImage draws a raster picture; a null image when it cannot be made.
QImage drawnImage(render::Size pixels, int pixelsPerInch,
                  const std::function<void(render::Canvas&)>& draw, int drawingPixelsPerInch = 0,
                  bool smoothTexts = true);

// The bytes of the file drawToImageFile writes; nothing when the format is unknown or the
// page cannot be made, and why, when given, then says which.
std::optional<QByteArray> imageFileBytes(const std::filesystem::path& path, render::Size pixels,
                                         int pixelsPerInch,
                                         const std::function<void(render::Canvas&)>& draw,
                                         int drawingPixelsPerInch = 0, std::string* why = nullptr,
                                         RasterDepth depth = RasterDepth::Colour);

// Draws on a white page of the given size in pixels at pixelsPerInch and writes it in the
// format of the file's extension, replacing the file only once it is complete. When
// drawingPixelsPerInch is given, the drawing is made at that resolution and scaled onto the
// page, as a metafile is played back onto a coarser device. False when the format is unknown,
// the page cannot be made or the file cannot be written; why, when given, then says which.
// Needs a QGuiApplication (for the fonts).
bool drawToImageFile(const std::filesystem::path& path, render::Size pixels, int pixelsPerInch,
                     const std::function<void(render::Canvas&)>& draw, int drawingPixelsPerInch = 0,
                     std::string* why = nullptr, RasterDepth depth = RasterDepth::Colour);

}  // namespace labrix::platform
