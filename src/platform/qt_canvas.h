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

private:
    void realizeFont();

    QPainter& painter_;
    int dpiX_;
    int dpiY_;
    render::Mapping mapping_;
    render::ColorRef textColor_ = 0;
    render::LogFont font_;
    QFont deviceFont_;  // font_ at its device size
    render::Pen pen_;
    render::Point position_;
};

enum class ImageFileFormat { Png, Svg, Pdf };

// The format named by a file's extension (".png", ".svg", ".pdf", any case).
std::optional<ImageFileFormat> imageFileFormatOf(const std::filesystem::path& path);

// Draws on a white page of the given size in pixels at pixelsPerInch and writes it in the
// format of the file's extension, replacing the file only once it is complete. False when the
// format is unknown, the page cannot be made or the file cannot be written. Needs a
// QGuiApplication (for the fonts).
bool drawToImageFile(const std::filesystem::path& path, render::Size pixels, int pixelsPerInch,
                     const std::function<void(render::Canvas&)>& draw);

}  // namespace labrix::platform
