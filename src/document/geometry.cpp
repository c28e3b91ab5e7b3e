#include "document/geometry.h"

#include <stdexcept>
#include <string>

namespace labrix::document {

namespace {

GeometryFields boxGeometry(OBJEKTZEICHEN& box) {
    return {box.XPos,   box.YPos,  box.Breite, box.Hoehe, box.Drehrichtung,
            box.Breite, box.Hoehe, box.Breite, box.Hoehe};
}

}  // namespace

Geometry GeometryFields::values() const {
    return {x, y, width, height, rotation, pairAWidth, pairAHeight, pairBWidth, pairBHeight};
}

GeometryFields geometry(LabelDocument& document, ObjectRef ref) {
    switch (ref.kind) {
    case 'T': {
        TEXTZEILE& text = document.text(ref.index).layout;
        return {text.XPos,   text.YPos,           text.TextBreite, text.TextHoehe, text.Drehrichtung,
                text.Breite, text.SchriftGroesse, text.TextBreite, text.TextHoehe};
    }
    case 'B': {
        BARZEILE& bar = document.barcode(ref.index).layout;
        return {bar.XPos,      bar.YPos,     bar.BarBreite, bar.BarHoehe, bar.Drehrichtung,
                bar.BarBreite, bar.BarHoehe, bar.BarBreite, bar.BarHoehe};
    }
    case 'G': {
        GRAFIKZEILE& picture = document.graphic(ref.index).layout;
        return {picture.XPos,   picture.YPos,  picture.Breite,      picture.Hoehe,      picture.Drehrichtung,
                picture.Breite, picture.Hoehe, picture.PixelBreite, picture.PixelHoehe};
    }
    case 'O': return boxGeometry(document.shape(ref.index));
    case 'F': return boxGeometry(document.frame(ref.index));
    default: throw std::out_of_range(std::string("no object kind ") + ref.kind);
    }
}

}  // namespace labrix::document
