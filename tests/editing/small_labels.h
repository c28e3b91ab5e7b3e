#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "document/label_document.h"
#include "render/object_rect.h"

namespace labrix::editing::testing {

// At 254 dots per inch a millimetre is exactly ten pixels, which keeps the numbers readable.
inline constexpr std::int32_t kTenPerMm = 254;

// A label put together object by object, each appended to its table and to the drawing order.
struct SmallLabel {
    document::LabelDocument document;

    document::ObjectId add(document::ObjectKind kind, document::LoadedRecords records) {
        const document::ObjectRef ref{
            kind, {}, document.appendLoadedObject(kind, std::move(records))};
        document.order.push_back(ref);
        return document.idOf(ref);
    }

    // A shape or a format frame, or a graphic, of the size in millimetres.
    document::ObjectId addBox(document::ObjectKind kind, double x, double y, double width,
                              double height, std::int32_t turn = 0) {
        if (kind == document::ObjectKind::Graphic) {
            document::GraphicObject graphic;
            graphic.layout.XPos = x;
            graphic.layout.YPos = y;
            graphic.layout.Breite = width;
            graphic.layout.Hoehe = height;
            graphic.layout.Drehrichtung = turn;
            return add(kind, graphic);
        }
        document::OBJEKTZEICHEN box;
        box.XPos = x;
        box.YPos = y;
        box.Breite = width;
        box.Hoehe = height;
        box.Drehrichtung = turn;
        return add(kind, box);
    }

    document::ObjectId addShape(double x, double y, double width, double height,
                                std::int32_t turn = 0) {
        return addBox(document::ObjectKind::Shape, x, y, width, height, turn);
    }

    // A one-line text whose block is width x height mm with its characters at their natural
    // width, and font size equal to its height.
    document::ObjectId addText(const std::string& content, double x, double y, double width,
                               double height) {
        document::TextObject text;
        text.strings.Text = content;
        text.layout.XPos = x;
        text.layout.YPos = y;
        text.layout.TextBreite = width;
        text.layout.TextHoehe = height;
        text.layout.SchriftGroesse = height;
        text.layout.Breite = 100.0;
        text.layout.Zeilen = 1;
        return add(document::ObjectKind::Text, text);
    }

    // A Code 128 barcode; `Darstellung` 0 draws it as printer bars, 1 as a picture.
    document::ObjectId addBarcode(double x, double y, double width, double height,
                                  std::int32_t darstellung = 0) {
        document::BarcodeObject barcode;
        barcode.strings.BarcodeDaten = "12345678";
        barcode.layout.BarTyp = 21;
        barcode.layout.DatenLaenge = 8;
        barcode.layout.XPos = x;
        barcode.layout.YPos = y;
        barcode.layout.BarBreite = width;
        barcode.layout.BarHoehe = height;
        barcode.layout.SchriftGroesse = 3.0;
        barcode.layout.Darstellung = darstellung;
        return add(document::ObjectKind::Barcode, barcode);
    }

    document::ObjectRef ref(document::ObjectId id) const { return *document.refOf(id); }

    render::Rect rectOf(document::ObjectId id) const {
        return render::objectRect(document, ref(id), kTenPerMm);
    }
};

}  // namespace labrix::editing::testing
