/*
 * Keeps GDI-like drawing state and converts sizes between logical units and device pixels through
 * the current mapping. The realised font is cached and dropped whenever the mapping or the
 * selected font changes, because its device height and width depend on both. Text is measured in
 * device pixels at the measuring device's resolution, rounded, then mapped back to logical units.
 */
#include "platform/qt_device_context.h"

#include <cmath>
#include <cstdlib>

#include "base/cp1252.h"

namespace labrix::platform {

QtDeviceContext::QtDeviceContext(int pixelsPerInchX, int pixelsPerInchY,
                                 const QPaintDevice* measuringDevice)
    : dpiX_(pixelsPerInchX), dpiY_(pixelsPerInchY), measuringDevice_(measuringDevice) {}

void QtDeviceContext::setMapping(const render::Mapping& mapping) {
    // An equal mapping keeps the cached font; a different one drops it so the next use realises
    // the font at the new scale.
    if (mapping == mapping_) return;
    mapping_ = mapping;
    deviceFont_.reset();
}

void QtDeviceContext::selectFont(const render::LogFont& font) {
    if (font == font_) return;
    font_ = font;
    deviceFont_.reset();
}

const DeviceFont& QtDeviceContext::realizedFont() const {
    if (!deviceFont_)
        deviceFont_ = deviceFontFor(font_, mapping_.heightToDevice(font_.height),
                                    widthToDevice(font_.width));
    return *deviceFont_;
}

QString QtDeviceContext::qtText(std::string_view cp1252) {
    return QString::fromStdString(base::cp1252ToUtf8(cp1252));
}

// Mapping both x = logical and x = 0 and taking the distance cancels the mapping's offset, and abs
// keeps a flipped axis positive; e.g. if 0 maps to 10 and 5 maps to 20, the width is 10.
int QtDeviceContext::widthToDevice(int logical) const {
    return std::abs(mapping_.toDevice(render::Point{logical, 0}).x -
                    mapping_.toDevice(render::Point{0, 0}).x);
}

int QtDeviceContext::devicePenWidth() const {
    const int width = widthToDevice(pen_.width);
    // Widths of 0 and 1 device pixel both become 0, which Qt draws as a one-pixel cosmetic pen.
    return width <= 1 ? 0 : width;
}

render::Size QtDeviceContext::textExtent(std::string_view text) {
    const QSizeF extent = realizedFont().extent(text, measuringDevice_);
    const render::Point device{static_cast<int>(std::lround(extent.width())),
                               static_cast<int>(std::lround(extent.height()))};
    // As in widthToDevice, mapping two corners and taking their difference removes the origin
    // offset, and abs keeps extents positive when an axis points up.
    const render::Point origin = mapping_.toLogical(render::Point{0, 0});
    const render::Point corner = mapping_.toLogical(device);
    return {std::abs(corner.x - origin.x), std::abs(corner.y - origin.y)};
}

}  // namespace labrix::platform
