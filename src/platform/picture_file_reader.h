#pragma once

#include <QString>

#include <optional>
#include <variant>

#include "document/picture.h"
#include "document/picture_file.h"

namespace labrix::platform {

// A picture file as a graphic takes it, with the resolution the file states of itself.
struct PictureFile {
    document::Picture picture;
    std::optional<document::PictureResolution> stated;
};

// Reads a picture file for a graphic. A name ending in "emf" or "wmf" is read as a metafile
// and kept byte for byte. Anything else goes through the imaging library: a bitmap the renderer
// draws as stored keeps its bytes; every other picture Qt reads (PNG, JPEG, GIF, TIFF, WebP, other
// bitmaps, ...) becomes the bitmap a label file stores. A metafile under another name is kept too.
std::variant<PictureFile, document::PictureFileFault> readPictureFile(const QString& path);

}  // namespace labrix::platform
