/*
 * Gives each editing test a fresh label document and its edit history, along with helpers. The
 * helpers add an object of any kind at a place in millimetres with a turn, read that place back,
 * and give the object's rectangle in pixels at a chosen density.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "document/edit_history.h"
#include "document/geometry.h"
#include "document/label_document.h"
#include "render/object_rect.h"

namespace labrix::testing {

// A label with its edit history, and objects put into it by their place in millimetres.
class EditingTest : public ::testing::Test {
protected:
    document::LabelDocument doc;
    // Declared after doc so that doc exists when this is built; members are initialized in
    // declaration order.
    document::EditHistory history{doc};

    // Appends an object of the kind to its table and the drawing order, placed as box says.
    document::ObjectId add(document::ObjectKind kind, const render::ObjectBox& box) {
        // The new object goes at the end of both its kind's table and the drawing order, so it is
        // drawn last.
        const document::ObjectRef ref{.kind = kind,
                                      .index = doc.appendLoadedObject(kind, emptyRecords(kind))};
        doc.order.push_back(ref);
        document::GeometryFields fields = document::geometry(doc, ref);
        fields.x = box.x;
        fields.y = box.y;
        fields.width = box.width;
        fields.height = box.height;
        fields.rotation = box.turn;
        return doc.idOf(ref);
    }

    render::ObjectBox placeOf(document::ObjectId id) {
        const document::Geometry g = document::geometry(doc, doc.refOf(id).value()).values();
        return {g.x, g.y, g.width, g.height, g.rotation};
    }

    render::Rect rectOf(document::ObjectId id, std::int32_t pixelsPerInch) const {
        return render::objectRect(doc, doc.refOf(id).value(), pixelsPerInch);
    }

private:
    // Shapes and frames share one record type; a value outside the enumeration falls through to an
    // empty result.
    static document::LoadedRecords emptyRecords(document::ObjectKind kind) {
        switch (kind) {
            case document::ObjectKind::Text: return document::TextObject{};
            case document::ObjectKind::Barcode: return document::BarcodeObject{};
            case document::ObjectKind::Graphic: return document::GraphicObject{};
            case document::ObjectKind::Shape:
            case document::ObjectKind::Frame: return document::OBJEKTZEICHEN{};
        }
        return {};
    }
};

}  // namespace labrix::testing
