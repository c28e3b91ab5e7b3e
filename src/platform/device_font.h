#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QSizeF>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "canvas/log_font.h"

namespace labrix::platform {

// A font realised at its device size, with what measuring it has found so far. Drawing asks
// for the same fonts and measures the same lines on every paint, and Qt shapes a line anew for
// every measurement; a measurement depends only on the font, the line and the resolution of the
// device measured on, so it is kept under those.
class DeviceFont {
public:
    explicit DeviceFont(QFont font) : font_(std::move(font)) {}

    const QFont& font() const { return font_; }
    // Advance width and cell height of a line (code page 1252) as QFontMetricsF measures them
    // on the device; a null device is the default resolution.
    QSizeF extent(std::string_view cp1252, const QPaintDevice* device) const;
    qreal ascent(const QPaintDevice* device) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // What was measured on devices of one resolution.
    struct Measured {
        int dpiX;
        int dpiY;
        qreal height;
        qreal ascent;
        std::unordered_map<std::string, qreal, TextHash, std::equal_to<>> advances;
    };
    Measured& measuredOn(const QPaintDevice* device) const;  // with guard_ held

    QFont font_;
    mutable std::mutex guard_;
    mutable std::vector<Measured> measured_;
};

// The font of a GDI font request at a device size (see qtFontForLogFont), shared with every
// canvas that asks for the same.
std::shared_ptr<const DeviceFont> deviceFontFor(const render::LogFont& font, int deviceHeight,
                                                int deviceWidth);

}  // namespace labrix::platform
