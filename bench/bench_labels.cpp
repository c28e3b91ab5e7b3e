/*
 * Builds the label the designer and automation benches share. Page and label are both 200 x 280
 * mm, with 200 objects in a grid of five columns and forty rows that cycles through text, barcode,
 * picture and shape. One checker picture is made up front and copied into every graphic object.
 * Each object is stored through appendLoadedObject, and the index it returns is pushed onto order,
 * which is how the object is listed in the document.
 */
#include "bench_labels.h"

#include <string>

#include "document/templates.h"
#include "render/dib_bitmap.h"

namespace labrix::bench {

namespace {

// A 48 x 32 checker picture, 24 bits per pixel.
document::Picture checkerPicture() {
    // The loops paint 8 x 8 pixel squares: when x/8 + y/8 is odd the pixel takes the colour value,
    // otherwise white. So pixel (0,0) is white and pixel (8,0) is coloured.
    render::DibBitmap bitmap = render::DibBitmap::create(48, 32, 24);
    for (std::int32_t y = 0; y < 32; ++y)
        for (std::int32_t x = 0; x < 48; ++x)
            bitmap.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0x2060C0u : 0xFFFFFFu);
    document::Picture picture;
    picture.format = document::Picture::Format::Bmp;
    // bytes holds a complete BMP file, and width and height repeat its 48 x 32 pixel size for the
    // picture record.
    picture.bytes = bitmap.bmpFile();
    picture.width = 48;
    picture.height = 32;
    return picture;
}

}  // namespace

document::LabelDocument twoHundredObjects() {
    document::LabelDocument label;
    label.sheetFormat.SeitenBreite = label.sheetFormat.EtikettBreite = 200.0;
    label.sheetFormat.SeitenHoehe = label.sheetFormat.EtikettHoehe = 280.0;
    const document::Picture picture = checkerPicture();
    for (int i = 0; i < 200; ++i) {
        // i % 5 picks one of five columns 40 mm apart, and i / 5 picks one of forty rows 7 mm
        // apart. For object 199 this gives x = 2 + 4·40 = 162 and y = 2 + 39·7 = 275 mm, inside
        // the 280 mm height.
        const double x = 2.0 + (i % 5) * 40.0;
        const double y = 2.0 + (i / 5) * 7.0;
        // The lambda hands the records to the document and appends the returned index to order.
        // Without that push_back, the object would be stored but missing from order.
        const auto add = [&](document::ObjectKind kind, document::LoadedRecords records) {
            const std::int32_t index = label.appendLoadedObject(kind, std::move(records));
            label.order.push_back(document::ObjectRef{kind, {}, index});
        };
        // i % 4 cycles the kinds, so each kind gets 50 objects; i % 3 and i % 7 below vary
        // rotation, shape type and fill pattern within a kind.
        switch (i % 4) {
        case 0: {
            document::TextObject text = document::firstTextTemplate();
            text.layout.XPos = x;
            text.layout.YPos = y;
            text.layout.SchriftGroesse = 3.0;
            text.layout.TextBreite = 30.0;
            text.layout.TextHoehe = 3.0;
            text.layout.Breite = 60.0;
            text.strings.Text = "Artikel " + std::to_string(i);
            add(document::ObjectKind::Text, std::move(text));
            break;
        }
        case 1: {
            document::BarcodeObject barcode = document::firstBarcodeTemplate();
            barcode.layout.XPos = x;
            barcode.layout.YPos = y;
            barcode.layout.BarTyp = 21;
            barcode.layout.BarBreite = 36.0;
            barcode.layout.BarHoehe = 6.0;
            barcode.layout.SchriftGroesse = 2.0;
            barcode.layout.Klarschrift = 2;
            barcode.strings.BarcodeDaten = "LBX" + std::to_string(100000 + i);
            // DatenLaenge equals the data's length, which is always 9 here: the barcodes are i =
            // 1, 5, …, 197, giving LBX100001 to LBX100197.
            barcode.layout.DatenLaenge = static_cast<std::int32_t>(barcode.strings.BarcodeDaten.size());
            add(document::ObjectKind::Barcode, std::move(barcode));
            break;
        }
        case 2: {
            document::GraphicObject graphic;
            graphic.picture = picture;
            graphic.layout.XPos = x;
            graphic.layout.YPos = y;
            graphic.layout.Breite = 9.0;
            graphic.layout.Hoehe = 6.0;
            graphic.layout.Drehrichtung = i % 3;
            add(document::ObjectKind::Graphic, std::move(graphic));
            break;
        }
        default: {
            document::OBJEKTZEICHEN shape = document::newShape(x, y);
            shape.Breite = 36.0;
            shape.Hoehe = 6.0;
            shape.Strichstaerke = 0.3;
            shape.Typ = i % 3;
            shape.Gefuellt = 1;
            shape.Fuellmuster = i % 7;
            add(document::ObjectKind::Shape, shape);
            break;
        }
        }
    }
    return label;
}

}  // namespace labrix::bench
