/*
 * Maps each kind of object to the record fields that place and size it, so callers can read and
 * write geometry without knowing each record's layout. For every kind, fieldsOf pairs the record's
 * address with the offsetof of each field and binds a reference to its rotation. values() copies
 * those fields into a Geometry, and assign() writes one back, which lets a caller take a copy
 * before an edit and restore it afterwards. Shapes and frames share one mapping through boxFields.
 * isDuplicated reads each kind's Duplizieren flag.
 */
#include "document/geometry.h"

#include <cstddef>
#include <stdexcept>

namespace labrix::document {

namespace {

struct FieldOffsets {
    std::size_t x, y, width, height, pairAWidth, pairAHeight, pairBWidth, pairBHeight;
};

template <class Record>
GeometryFields fieldsOf(Record& record, std::int32_t& rotation, const FieldOffsets& at) {
    // The braces follow the member order of GeometryFields (x, y, width, height, rotation, pair A,
    // pair B), so reordering FieldOffsets uses here would silently bind the wrong fields.
    return {{&record, at.x},          {&record, at.y},           {&record, at.width},
            {&record, at.height},     rotation,                  {&record, at.pairAWidth},
            {&record, at.pairAHeight}, {&record, at.pairBWidth}, {&record, at.pairBHeight}};
}

// A box has one rectangle: pair A, pair B and width/height all name Breite and Hoehe, so writing
// any one of them changes the others.
GeometryFields boxFields(OBJEKTZEICHEN& box) {
    using O = OBJEKTZEICHEN;
    return fieldsOf(box, box.Drehrichtung,
                    {.x = offsetof(O, XPos), .y = offsetof(O, YPos),
                     .width = offsetof(O, Breite), .height = offsetof(O, Hoehe),
                     .pairAWidth = offsetof(O, Breite), .pairAHeight = offsetof(O, Hoehe),
                     .pairBWidth = offsetof(O, Breite), .pairBHeight = offsetof(O, Hoehe)});
}

}  // namespace

Geometry GeometryFields::values() const {
    return {x, y, width, height, rotation, pairAWidth, pairAHeight, pairBWidth, pairBHeight};
}

// When several members name one field, the last write wins: a barcode given width 40, pairAWidth
// 50 and pairBWidth 60 ends with BarBreite 60.
void GeometryFields::assign(const Geometry& geometry) {
    x = geometry.x;
    y = geometry.y;
    width = geometry.width;
    height = geometry.height;
    rotation = geometry.rotation;
    pairAWidth = geometry.pairAWidth;
    pairAHeight = geometry.pairAHeight;
    pairBWidth = geometry.pairBWidth;
    pairBHeight = geometry.pairBHeight;
}

// The fields point into an element of the document's table, so appending to or erasing from that
// table can leave them dangling. An index outside 1..count throws std::out_of_range from the
// accessor.
GeometryFields geometry(LabelDocument& document, ObjectRef ref) {
    switch (ref.kind) {
    case ObjectKind::Text: {
        using T = TEXTZEILE;
        // A text's rectangle is TextBreite/TextHoehe, pair A is Breite and SchriftGroesse, and
        // pair B repeats the rectangle.
        T& text = document.text(ref.index).layout;
        return fieldsOf(text, text.Drehrichtung,
                        {.x = offsetof(T, XPos), .y = offsetof(T, YPos),
                         .width = offsetof(T, TextBreite), .height = offsetof(T, TextHoehe),
                         .pairAWidth = offsetof(T, Breite), .pairAHeight = offsetof(T, SchriftGroesse),
                         .pairBWidth = offsetof(T, TextBreite), .pairBHeight = offsetof(T, TextHoehe)});
    }
    case ObjectKind::Barcode: {
        using B = BARZEILE;
        B& bar = document.barcode(ref.index).layout;
        return fieldsOf(bar, bar.Drehrichtung,
                        {.x = offsetof(B, XPos), .y = offsetof(B, YPos),
                         .width = offsetof(B, BarBreite), .height = offsetof(B, BarHoehe),
                         .pairAWidth = offsetof(B, BarBreite), .pairAHeight = offsetof(B, BarHoehe),
                         .pairBWidth = offsetof(B, BarBreite), .pairBHeight = offsetof(B, BarHoehe)});
    }
    // Pair B of a graphic is its PixelBreite/PixelHoehe, apart from the Breite/Hoehe rectangle.
    case ObjectKind::Graphic: {
        using G = GRAFIKZEILE;
        G& picture = document.graphic(ref.index).layout;
        return fieldsOf(picture, picture.Drehrichtung,
                        {.x = offsetof(G, XPos), .y = offsetof(G, YPos),
                         .width = offsetof(G, Breite), .height = offsetof(G, Hoehe),
                         .pairAWidth = offsetof(G, Breite), .pairAHeight = offsetof(G, Hoehe),
                         .pairBWidth = offsetof(G, PixelBreite), .pairBHeight = offsetof(G, PixelHoehe)});
    }
    case ObjectKind::Shape: return boxFields(document.shape(ref.index));
    case ObjectKind::Frame: return boxFields(document.frame(ref.index));
    }
    // Reached only for an ObjectKind value outside the named kinds.
    throw std::out_of_range("no object kind");
}

bool isDuplicated(const LabelDocument& document, ObjectRef ref) {
    // Checked first so that a ref to no object gives false instead of the accessor throwing.
    if (!document.contains(ref)) return false;
    switch (ref.kind) {
    case ObjectKind::Text: return document.text(ref.index).layout.Duplizieren != 0;
    case ObjectKind::Barcode: return document.barcode(ref.index).layout.Duplizieren != 0;
    case ObjectKind::Graphic: return document.graphic(ref.index).layout.Duplizieren != 0;
    case ObjectKind::Shape: return document.shape(ref.index).Duplizieren != 0;
    case ObjectKind::Frame: return document.frame(ref.index).Duplizieren != 0;
    }
    return false;
}

}  // namespace labrix::document
