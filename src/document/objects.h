#pragma once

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
};

}  // namespace labrix::document
