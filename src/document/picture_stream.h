#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/byte_io.h"
#include "document/picture.h"

namespace labrix::document {

// Pictures in label files and clipboard blocks have no length field of their own: a stream
// ends where its own headers say. Known streams are a BMP file image, an enhanced metafile and
// a placeable WMF.

// The picture stream at the start of bytes (trailing bytes are left alone), with its size in
// pixels; nothing when the bytes hold no known stream, or when the stated length is smaller
// than the stream's own headers or runs past the end of bytes.
std::optional<Picture> pictureAtStart(std::string_view bytes);

// Reads the picture stream at the reader's position and moves past it. Nothing (and the
// reader unmoved) when pictureAtStart finds none.
std::optional<Picture> readPictureStream(base::ByteReader& in);

// The stream written for a graphic's picture: its bytes as read. A graphic without a picture
// gets a valid stream without pixels of the kind its Metafile flag names, so that the file can
// still be read back.
std::string_view pictureStreamForWriting(const Picture& picture, bool metafile);

}  // namespace labrix::document
