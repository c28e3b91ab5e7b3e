#include "platform/bitmap_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>

#include <string_view>

#include "document/picture_stream.h"

namespace labrix::platform {

namespace {

// A label is white where a picture is transparent; dropping the alpha channel alone would
// leave the colour its transparent pixels happen to hold, mostly black.
QImage onWhite(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.setDotsPerMeterX(image.dotsPerMeterX());
    opaque.setDotsPerMeterY(image.dotsPerMeterY());
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

}  // namespace

std::optional<document::Picture> bitmapPicture(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!onWhite(image).save(&buffer, "BMP")) return std::nullopt;
    return document::pictureAtStart(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace labrix::platform
