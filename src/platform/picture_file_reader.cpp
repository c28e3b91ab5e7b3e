/*
 * Turns a file path into a picture for a graphic, or into a fault. A name that marks a metafile is
 * read only as a metafile. Other bytes are handled in order: a bitmap the renderer draws as stored
 * is kept as is. Anything Qt can decode is converted to a bitmap carrying the resolution the file
 * states. Whatever is left is tried as a metafile.
 */
#include "platform/picture_file_reader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <string_view>

#include "document/picture_stream.h"
#include "platform/bitmap_picture.h"
#include "render/picture_image.h"

namespace labrix::platform {

namespace {

using document::PictureFileFault;
using Result = std::variant<PictureFile, PictureFileFault>;

// Gives a picture when the bytes parse as a metafile; otherwise it tells a headerless metafile
// apart from bytes that are no picture at all.
Result metafileOf(std::string_view bytes) {
    if (std::optional<document::Picture> picture = document::metafilePicture(bytes))
        return PictureFile{std::move(*picture), std::nullopt};
    return document::isHeaderlessMetafile(bytes) ? PictureFileFault::HeaderlessMetafile
                                                 : PictureFileFault::NotAPicture;
}

}  // namespace

Result readPictureFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return PictureFileFault::Missing;
    QFile file(path);
    // A file that exists but cannot be opened counts as no picture rather than as missing.
    if (!file.open(QIODevice::ReadOnly)) return PictureFileFault::NotAPicture;
    const QByteArray bytes = file.readAll();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (document::namesMetafile(path.toStdString())) return metafileOf(view);

    if (std::optional<document::Picture> bitmap = document::pictureAtStart(view);
        bitmap && render::drawsAsStored(*bitmap)) {
        return PictureFile{std::move(*bitmap), std::nullopt};
    }
    // Only a converted picture carries the stated resolution; bytes kept as stored carry none.
    if (std::optional<document::Picture> converted = bitmapPicture(QImage::fromData(bytes)))
        return PictureFile{std::move(*converted), document::statedResolution(view)};
    return metafileOf(view);
}

}  // namespace labrix::platform
