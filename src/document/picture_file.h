#pragma once

// Picture files chosen for a graphic object: which way a file is read, the resolution it states
// of itself, and the metafiles a graphic keeps byte for byte.

#include <optional>
#include <string>
#include <string_view>

#include "document/picture.h"

namespace labrix::document {

// A name ending in exactly "emf" or "wmf" (lower case) names a metafile, whose bytes the graphic
// keeps; any other file goes through the imaging library (so "LOGO.WMF" does).
bool namesMetafile(std::string_view fileName);

// The pixels per metre a raster picture file states of itself.
struct PictureResolution {
    double xPerMetre = 0.0;
    double yPerMetre = 0.0;
};

// The resolution stated by a PNG file (pHYs in metres), a JPEG file (JFIF density per inch or
// per centimetre) or a TIFF file (XResolution and YResolution by their ResolutionUnit, inches
// when it is not given). Nothing for a file that states none: other formats, a mere aspect
// ratio, a zero or damaged value.
std::optional<PictureResolution> statedResolution(std::string_view fileBytes);

// The file's metafile as a graphic keeps it: an enhanced metafile or a placeable WMF; nothing
// for anything else.
std::optional<Picture> metafilePicture(std::string_view fileBytes);

// A WMF without the placeable header: it does not say how large it is, so a label file could
// not carry it.
bool isHeaderlessMetafile(std::string_view fileBytes);

// Why a picture file could not be taken.
enum class PictureFileFault { Missing, NotAPicture, HeaderlessMetafile };

// The message for the fault, naming the file (code page 1252).
std::string pictureFileMessage(PictureFileFault fault, std::string_view fileName);

}  // namespace labrix::document
