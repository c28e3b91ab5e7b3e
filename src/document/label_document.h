#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datasource/database_link.h"
#include "document/picture.h"
#include "document/records.h"
#include "format/sheet_format.h"

namespace labrix::document {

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

inline constexpr int kTextCapacity = 199;
inline constexpr int kBarcodeCapacity = 99;
inline constexpr int kGraphicCapacity = 99;
inline constexpr int kShapeCapacity = 99;
inline constexpr int kFrameCapacity = 199;
inline constexpr int kOrderCapacity = 200;
inline constexpr int kSelectionCapacity = 199;

// Everything one label window holds. Object indices are dense and 1-based: object i of a kind
// is element i - 1 of its table; a table never grows beyond its kind's capacity.
class LabelDocument {
public:
    std::string fileName = "NONAME1";
    std::int32_t pixelsPerInch = 120;
    std::int32_t zoomPercent = 100;
    std::int32_t scrollX = 0;
    std::int32_t scrollY = 0;

    format::SheetFormat sheetFormat;
    datasource::DatabaseLink databaseLink;
    std::vector<std::string> labelGroup;  // "path=count"

    std::vector<TextObject> texts;
    std::vector<BarcodeObject> barcodes;
    std::vector<GraphicObject> graphics;
    std::vector<OBJEKTZEICHEN> shapes;
    std::vector<FORMATZEICHEN> frames;

    std::vector<ObjectRef> order;      // drawing order, position 1 first (lowest)
    std::vector<ObjectRef> selection;

    std::int32_t creationMode = 0;
    bool showFormatFrames = false;
    std::int32_t separatorChar = 102;

    bool printing = false;
    double originX = 0.0;
    double originY = 0.0;
    std::int32_t printTurn = 0;
    std::int32_t printQuantity = 0;
    bool fitWidthRequest = false;
    std::array<std::int32_t, 2> measuredSize{};
    std::array<std::int32_t, 4> barcodeRect{};
};

}  // namespace labrix::document
