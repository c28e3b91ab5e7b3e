#pragma once

#include <cstdint>

#include "document/picture.h"
#include "document/records.h"

namespace labrix::document {

// The records one object owns. Each object holds its font block by value, so copying an object
// (into or out of a template, within a table) never shares a font between two objects.
struct TextObject {
    TEXTZEILE layout;
    TEXTZEICHEN strings;
};

struct BarcodeObject {
    BARZEILE layout;
    BARZEICHEN strings;
};

struct GraphicObject {
    GRAFIKZEILE layout;
    GRAFIKZEICHEN strings;
    Picture picture;
    // A label file keeps only the lengths of the two strings, not their texts. The lengths read
    // are remembered so that a graphic written back states them again while the strings are empty.
    std::int32_t storedReserve0Length = 0;
    std::int32_t storedDateinameLength = 0;
};

}  // namespace labrix::document
