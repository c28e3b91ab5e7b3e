/*
 * Checks that geometry() reads each object kind's own layout fields as one common Geometry, and
 * that the GeometryFields it returns refer to the records, so writes through them change the
 * document. The table lists, per kind, the records to load and the expected values in the order x,
 * y, width, height, rotation, then pair A width and height and pair B width and height. Kinds with
 * one size repeat it in both pairs, so for a shape width 3 and height 4 give {1, 2, 3, 4, 1, 3, 4,
 * 3, 4}.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/geometry.h"
#include "document/templates.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

// Each kind's fields hold distinct values (1, 2, 3, ... in record order of the table below), so
// a reference to the wrong field shows up as a wrong number.
struct GeometryCase {
    ObjectKind kind;
    // Records are built by a function so that each loop pass loads a fresh copy.
    std::function<LoadedRecords()> records;
    Geometry expected;
};

// For a text, pair A is Breite and SchriftGroesse (6, 7) and pair B is TextBreite and TextHoehe
// (3, 4); for a graphic, pair A is Breite and Hoehe (3, 4) and pair B is PixelBreite and
// PixelHoehe (8, 9).
const GeometryCase kCases[] = {
    {ObjectKind::Text,
     [] {
         TextObject t;
         t.layout.XPos = 1, t.layout.YPos = 2, t.layout.TextBreite = 3, t.layout.TextHoehe = 4;
         t.layout.Drehrichtung = 1, t.layout.Breite = 6, t.layout.SchriftGroesse = 7;
         return t;
     },
     {1, 2, 3, 4, 1, 6, 7, 3, 4}},
    {ObjectKind::Barcode,
     [] {
         BarcodeObject b;
         b.layout.XPos = 1, b.layout.YPos = 2, b.layout.BarBreite = 3, b.layout.BarHoehe = 4;
         b.layout.Drehrichtung = 2;
         return b;
     },
     {1, 2, 3, 4, 2, 3, 4, 3, 4}},
    {ObjectKind::Graphic,
     [] {
         GraphicObject g;
         g.layout.XPos = 1, g.layout.YPos = 2, g.layout.Breite = 3, g.layout.Hoehe = 4;
         g.layout.Drehrichtung = 3, g.layout.PixelBreite = 8, g.layout.PixelHoehe = 9;
         return g;
     },
     {1, 2, 3, 4, 3, 3, 4, 8, 9}},
    {ObjectKind::Shape,
     [] {
         OBJEKTZEICHEN o;
         o.XPos = 1, o.YPos = 2, o.Breite = 3, o.Hoehe = 4, o.Drehrichtung = 1;
         return o;
     },
     {1, 2, 3, 4, 1, 3, 4, 3, 4}},
    {ObjectKind::Frame,
     [] {
         FORMATZEICHEN f;
         f.XPos = 1, f.YPos = 2, f.Breite = 3, f.Hoehe = 4, f.Drehrichtung = 2;
         return f;
     },
     {1, 2, 3, 4, 2, 3, 4, 3, 4}},
};

// Compares all nine values field by field, so the EXPECT_TRUE below can compare a whole row of the
// table at once.
bool operator==(const Geometry& a, const Geometry& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.rotation == b.rotation && a.pairAWidth == b.pairAWidth && a.pairAHeight == b.pairAHeight &&
           a.pairBWidth == b.pairBWidth && a.pairBHeight == b.pairBHeight;
}

TEST(Geometry, NamesTheFieldsOfEachKind) {
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(kindLetter(c.kind));
        LabelDocument doc;
        doc.appendLoadedObject(c.kind, c.records());
        const ObjectRef object = testing::ref(c.kind, 1);
        // values() takes a plain snapshot of the referenced fields for comparison.
        EXPECT_TRUE(geometry(doc, object).values() == c.expected);

        // Writing through the references changes the records themselves.
        GeometryFields fields = geometry(doc, object);
        fields.x = 40.5;
        fields.rotation = 0;
        // A fresh geometry() call reads the record again, so 40.5 here proves the write reached
        // the document and not just the fields object.
        EXPECT_EQ(geometry(doc, object).x, 40.5);
        EXPECT_EQ(geometry(doc, object).rotation, 0);
    }
}

// Assignment between two GeometryFields copies the value into the left object's field; it does not
// rebind the left side to the right side's record.
TEST(Geometry, AssigningOneFieldToAnotherCopiesTheValue) {
    LabelDocument doc;
    doc.appendLoadedObject(ObjectKind::Shape, newShape(1.0, 2.0));
    doc.appendLoadedObject(ObjectKind::Barcode, BarcodeObject{});
    GeometryFields barcode = geometry(doc, testing::ref(ObjectKind::Barcode, 1));
    barcode.y = geometry(doc, testing::ref(ObjectKind::Shape, 1)).y;
    barcode.y = 9.0;  // still the barcode's field, not the shape's
    // The shape's YPos must still be 2.0, the value newShape gave it, after the barcode's field
    // was set to 9.0.
    EXPECT_EQ(testing::packed(doc.barcode(1).layout.YPos), 9.0);
    EXPECT_EQ(testing::packed(doc.shape(1).YPos), 2.0);
}

TEST(Geometry, UnknownObjectsThrow) {
    LabelDocument doc;
    // An empty document has no text 1, so the lookup throws std::out_of_range instead of returning
    // fields that refer to nothing.
    EXPECT_THROW(geometry(doc, testing::ref(ObjectKind::Text, 1)), std::out_of_range);
}

}  // namespace
}  // namespace labrix::document
