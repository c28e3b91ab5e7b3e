#pragma once

#include <QFont>
#include <QPaintDevice>

#include <memory>

#include "canvas/canvas.h"
#include "platform/device_font.h"

namespace labrix::platform {

// What every canvas of ours keeps as a GDI device context does (mapping, font, pen, brush,
// colours, current position) and the font realised at its device size, measured alike on every
// device so that a text takes the same room on screen, in a picture and on paper.
class QtDeviceContext : public render::Canvas {
public:
    int pixelsPerInchX() const override { return dpiX_; }
    int pixelsPerInchY() const override { return dpiY_; }
    render::Mapping mapping() const override { return mapping_; }
    void setMapping(const render::Mapping& mapping) override;
    render::ColorRef textColor() const override { return textColor_; }
    void setTextColor(render::ColorRef color) override { textColor_ = color; }
    render::LogFont font() const override { return font_; }
    void selectFont(const render::LogFont& font) override;
    render::Size textExtent(std::string_view text) override;
    render::Pen pen() const override { return pen_; }
    void selectPen(const render::Pen& pen) override { pen_ = pen; }
    void moveTo(render::Point point) override { position_ = point; }
    render::Brush brush() const override { return brush_; }
    void selectBrush(const render::Brush& brush) override { brush_ = brush; }
    render::BackgroundMode backgroundMode() const override { return background_; }
    void setBackgroundMode(render::BackgroundMode mode) override { background_ = mode; }

protected:
    // measuringDevice (may be null) gives the resolution the fonts are measured at.
    QtDeviceContext(int pixelsPerInchX, int pixelsPerInchY, const QPaintDevice* measuringDevice);

    const QFont& deviceFont() const { return realizedFont().font(); }
    // The selected font at its device size; realised when first needed, as drawing selects and
    // restores fonts far more often than it draws or measures with them.
    const DeviceFont& realizedFont() const;
    // The text in the form Qt draws it.
    static QString qtText(std::string_view cp1252);
    // The selected pen's width in device pixels; 0 for a line one device pixel wide.
    int devicePenWidth() const;
    int widthToDevice(int logical) const;
    render::Point position() const { return position_; }

private:
    int dpiX_;
    int dpiY_;
    const QPaintDevice* measuringDevice_;
    render::Mapping mapping_;
    render::ColorRef textColor_ = 0;
    render::LogFont font_;
    mutable std::shared_ptr<const DeviceFont> deviceFont_;  // font_ at its device size, or null
    render::Pen pen_;
    render::Brush brush_;
    render::BackgroundMode background_ = render::BackgroundMode::Opaque;
    render::Point position_;
};

}  // namespace labrix::platform
