/*
 * Renders each hatch style, colour and background once into a 256 by 64 opaque tile, keeps it in a
 * process-wide map under a mutex, and hands it out as a texture brush.
 */
#include "platform/hatch_tiles.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <mutex>
#include <tuple>

namespace labrix::platform {

namespace {

// Hatches repeat every 8 pixels; a wider tile means fewer runs per row.
constexpr int kTileWidth = 256;
constexpr int kTileHeight = 64;

QImage tileOf(Qt::BrushStyle style, QColor color, QColor background) {
    QImage tile(kTileWidth, kTileHeight, QImage::Format_RGB32);
    QPainter painter(&tile);
    // Opaque mode paints the gaps between hatch lines in the background colour, so the tile has no
    // transparent pixels.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(background);
    painter.fillRect(tile.rect(), QBrush(color, style));
    return tile;
}

}  // namespace

QBrush opaqueHatchTexture(Qt::BrushStyle style, QColor color, QColor background) {
    static std::mutex guard;
    static std::map<std::tuple<int, QRgb, QRgb>, QImage> tiles;
    // Colours are keyed by rgb(), so alpha does not tell tiles apart; tiles are never dropped.
    const std::tuple<int, QRgb, QRgb> key{style, color.rgb(), background.rgb()};
    const std::lock_guard lock(guard);
    auto found = tiles.find(key);
    if (found == tiles.end()) found = tiles.emplace(key, tileOf(style, color, background)).first;
    return QBrush(found->second);
}

}  // namespace labrix::platform
