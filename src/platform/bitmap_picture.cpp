#include "platform/bitmap_picture.h"

#include <QBuffer>
#include <QByteArray>

#include <string_view>

#include "document/picture_stream.h"

namespace labrix::platform {

std::optional<document::Picture> bitmapPicture(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) return std::nullopt;
    return document::pictureAtStart(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace labrix::platform
