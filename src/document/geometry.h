#pragma once

#include <cstdint>

#include "document/label_document.h"
#include "base/packed_field.h"

namespace labrix::document {

// A copy of an object's geometry fields, e.g. its place before an edit.
struct Geometry {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;   // of the object's rectangle
    double height = 0.0;
    std::int32_t rotation = 0;
    double pairAWidth = 0.0;  // what resizing changes
    double pairAHeight = 0.0;
    double pairBWidth = 0.0;
    double pairBHeight = 0.0;
};

// The fields that place and size one object, inside its records. Several may name the same
// field (a barcode's rectangle, pair A and pair B are all BarBreite, BarHoehe).
struct GeometryFields {
    base::PackedField<double> x;
    base::PackedField<double> y;
    base::PackedField<double> width;
    base::PackedField<double> height;
    std::int32_t& rotation;
    base::PackedField<double> pairAWidth;
    base::PackedField<double> pairAHeight;
    base::PackedField<double> pairBWidth;
    base::PackedField<double> pairBHeight;

    Geometry values() const;
    // Writes every field, as values() of the same object gave them.
    void assign(const Geometry& geometry);
};

// Throws std::out_of_range when ref names no object.
GeometryFields geometry(LabelDocument& document, ObjectRef ref);

// Whether the object is marked "In Etiketten duplizieren": placed on every label of the sheet.
// False for a reference to no object.
bool isDuplicated(const LabelDocument& document, ObjectRef ref);

}  // namespace labrix::document
