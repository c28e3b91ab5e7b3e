/*
 * Caches realised fonts and their measurements, so repeated paints neither rebuild a QFont nor
 * shape the same line again. deviceFontFor keys a process-wide map by device size, weight, style
 * flags and face name. Each DeviceFont keeps one Measured entry per device resolution, and each
 * entry keeps line advances by their code page 1252 text. Both levels empty themselves entirely
 * once full instead of evicting single entries.
 */
#include "platform/device_font.h"

#include <QFontMetricsF>

#include <map>
#include <tuple>

#include "base/cp1252.h"
#include "platform/qt_font_mapping.h"

namespace labrix::platform {

namespace {

// Bounds on what is kept; past them it is dropped and measured again.
constexpr std::size_t kCachedFonts = 1024;
constexpr std::size_t kCachedLines = 4096;

// The numbers first: they tell most fonts apart without comparing names.
using FontKey = std::tuple<int, int, int, bool, bool, bool, std::string>;

}  // namespace

DeviceFont::Measured& DeviceFont::measuredOn(const QPaintDevice* device) const {
    // A null device is keyed as 0 by 0 dpi, so all null-device measurements share one entry.
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    for (Measured& measured : measured_)
        if (measured.dpiX == dpiX && measured.dpiY == dpiY) return measured;
    // The caller holds guard_; emplace_back may move earlier entries, so the returned reference is
    // only used while the lock is held.
    const QFontMetricsF metrics(font_, device);
    return measured_.emplace_back(Measured{dpiX, dpiY, metrics.height(), metrics.ascent(), {}});
}

QSizeF DeviceFont::extent(std::string_view cp1252, const QPaintDevice* device) const {
    const std::lock_guard lock(guard_);
    Measured& measured = measuredOn(device);
    auto found = measured.advances.find(cp1252);
    if (found == measured.advances.end()) {
        // Once 4096 lines are kept for this resolution, all of them are dropped before the new one
        // is measured.
        if (measured.advances.size() >= kCachedLines) measured.advances.clear();
        const qreal advance = QFontMetricsF(font_, device).horizontalAdvance(
            QString::fromStdString(base::cp1252ToUtf8(cp1252)));
        found = measured.advances.emplace(std::string(cp1252), advance).first;
    }
    return {found->second, measured.height};
}

qreal DeviceFont::ascent(const QPaintDevice* device) const {
    const std::lock_guard lock(guard_);
    return measuredOn(device).ascent;
}

std::shared_ptr<const DeviceFont> deviceFontFor(const render::LogFont& font, int deviceHeight,
                                                int deviceWidth) {
    static std::mutex guard;
    static std::map<FontKey, std::shared_ptr<const DeviceFont>> cache;
    const FontKey key{deviceHeight,   deviceWidth,    font.weight,  font.italic,
                      font.underline, font.strikeOut, font.faceName};
    const std::lock_guard lock(guard);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // At 1024 fonts the whole map is cleared; canvases still holding a shared_ptr keep their
    // DeviceFont alive.
    if (cache.size() >= kCachedFonts) cache.clear();
    auto realised =
        std::make_shared<const DeviceFont>(qtFontForLogFont(font, deviceHeight, deviceWidth));
    cache.emplace(key, realised);
    return realised;
}

}  // namespace labrix::platform
