/*
 * Builds in memory the sample shipping label document that the tests save and compare byte for
 * byte. Local helpers make text, barcode and shape records from the document templates, each set
 * to be duplicated onto every label. add appends each record and notes it in the label's order
 * list. sampleLabel sets the sheet format and data source, then adds the objects one by one, so
 * the sequence of calls fixes the order list. sampleLabelWithoutDate starts from that label and
 * only turns the date text into plain text.
 */
#include "sample_label.h"

#include <cstdint>
#include <string>

#include "base/byte_io.h"
#include "document/picture_stream.h"
#include "document/templates.h"
#include "format/fixed_text.h"
#include "support/picture_streams.h"

namespace labrix::testing {

using namespace document;

namespace {

constexpr std::int32_t kDuplicate = 255;  // "In Etiketten duplizieren"
constexpr std::int32_t kSourceCounter = 1;
constexpr std::int32_t kSourceDate = 5;
constexpr std::int32_t kSourceConnect = 6;
constexpr std::int32_t kBarTypeEan13 = 1;
constexpr std::int32_t kBarTypeCode128 = 21;
constexpr std::int32_t kDateFormatLong = 1;  // "TT.MM.JJJJ"
constexpr std::int32_t kShapeFrame = 0;
constexpr std::int32_t kShapeLine = 1;
constexpr int kDateTextIndex = 5;

// The page is filled exactly: 3 x 70 = 210 mm across and 0.5 + 8 x 37 + 0.5 = 297 mm down, with no
// gap between labels. printed_sheet.cpp assumes this same 0.5 mm top margin.
format::SheetFormat a4ThreeByEight() {
    format::SheetFormat sheet;
    sheet.EtikettBreite = 70.0;
    sheet.EtikettHoehe = 37.0;
    sheet.EtikettBreiteMax = 99999.0;  // limits as the format dialog stores them
    sheet.EtikettHoeheMax = 99999.0;
    sheet.EtikettRundung = 0.0;
    sheet.AnzahlEtikettenNeben = 3;
    sheet.AnzahlEtikettenNebenMax = 999.0;
    sheet.AnzahlEtikettenUeber = 8;
    sheet.AnzahlEtikettenUeberMax = 999.0;
    sheet.SeitenBreite = 210.0;
    sheet.SeitenBreiteMax = 1000.0;
    sheet.SeitenHoehe = 297.0;
    sheet.SeitenHoeheMax = 1000.0;
    sheet.AbstandSeiteOben = 0.5;
    sheet.AbstandSeiteUnten = 0.5;
    format::setFixedText(sheet.FormatName, "Versand 70x37");
    format::setFixedText(sheet.Anmerkungen, "A4-Bogen, 3 x 8 Etiketten 70 x 37 mm, ohne Rand");
    format::setFixedText(sheet.DruckerName, "PDF");
    format::setFixedText(sheet.DruckerTreiber, "winspool");
    format::setFixedText(sheet.DruckerPort, "PDF:");
    return sheet;
}

// A 32 x 32 pixel, 24-bit BMP at 120 dpi: a brown parcel with a light tape cross on white.
std::string parcelLogoBmp() {
    // The parcel covers pixels 3 to 28 across and 5 to 26 down. The tape is a 4-pixel band at 14
    // to 17 in either direction, drawn only inside the parcel.
    return testing::bitmapStream(32, 32, 4724, [](std::int32_t x, std::int32_t y) {
        const bool parcel = x >= 3 && x < 29 && y >= 5 && y < 27;
        const bool tape = parcel && ((x >= 14 && x < 18) || (y >= 14 && y < 18));
        if (tape) return testing::BgrColour{0xB0, 0xD8, 0xE8};
        if (parcel) return testing::BgrColour{0x2A, 0x5A, 0x8B};
        return testing::BgrColour{0xFF, 0xFF, 0xFF};
    });
}

// Starts from the first text template and makes a one-line text whose height equals its font size;
// callers that need more lines overwrite Zeilen and TextHoehe afterwards.
TextObject text(double x, double y, std::string content, double height, double width) {
    TextObject text = firstTextTemplate();
    text.layout.XPos = x;
    text.layout.YPos = y;
    text.layout.SchriftGroesse = height;
    text.layout.TextBreite = width;
    text.layout.Zeilen = 1;
    text.layout.TextHoehe = height;
    text.layout.Duplizieren = kDuplicate;
    text.strings.Text = std::move(content);
    return text;
}

// DatenLaenge is taken from the data itself, so the EAN-13 value below records 13 and the Code 128
// value records 15.
BarcodeObject barcode(double x, double y, std::int32_t type, std::string data, double width) {
    BarcodeObject barcode = firstBarcodeTemplate();
    barcode.layout.XPos = x;
    barcode.layout.YPos = y;
    barcode.layout.BarTyp = type;
    barcode.layout.BarHoehe = 8.0;
    barcode.layout.BarBreite = width;
    barcode.layout.SchriftGroesse = 2.5;
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(data.size());
    barcode.layout.Duplizieren = kDuplicate;
    barcode.strings.BarcodeDaten = std::move(data);
    return barcode;
}

OBJEKTZEICHEN shape(std::int32_t type, double x, double y, double width, double height) {
    OBJEKTZEICHEN shape = newShape(x, y);
    shape.Typ = type;
    shape.Strichstaerke = 0.3;
    shape.Breite = width;
    shape.Hoehe = height;
    shape.Duplizieren = kDuplicate;
    return shape;
}

// The index returned by appendLoadedObject, paired with the kind, is what lets order refer to the
// record, so order lists the objects in the sequence add was called.
void add(LabelDocument& label, ObjectKind kind, LoadedRecords records) {
    const std::int32_t index = label.appendLoadedObject(kind, std::move(records));
    label.order.push_back(ObjectRef{kind, {}, index});
}

}  // namespace

LabelDocument sampleLabel() {
    LabelDocument label;
    label.sheetFormat = a4ThreeByEight();
    label.databaseLink.databaseName = "/srv/versand/daten/";
    label.databaseLink.tableOrSql = "sendungen.csv";
    label.databaseLink.Druckart = 1;  // every record, a fixed quantity each
    label.databaseLink.MengeDefinieren = "1";
    label.databaseLink.AbSatzDrucken = "1";
    // 24 records at a quantity of 1 each fill exactly one 3 x 8 sheet.
    label.databaseLink.AnzahlSaetze = "24";
    label.labelGroup = {"/srv/versand/etiketten/R\xFC" "cksendeschein.etk=1"};

    // The frame spans 1 to 69 mm across and 1.5 to 36.5 mm down, inside the 70 x 37 mm label. The
    // line has zero height, so it runs horizontally at 11 mm.
    add(label, ObjectKind::Shape, shape(kShapeFrame, 1.0, 1.5, 68.0, 35.0));
    add(label, ObjectKind::Shape, shape(kShapeLine, 2.0, 11.0, 66.0, 0.0));

    GraphicObject logo;
    logo.picture = *pictureAtStart(parcelLogoBmp());
    // The pixel size is copied from the decoded picture, so it follows whatever size the bitmap
    // has.
    logo.layout.PixelBreite = logo.picture.width;
    logo.layout.PixelHoehe = logo.picture.height;
    logo.layout.Breite = 8.0;
    logo.layout.Hoehe = 8.0;
    logo.layout.XPos = 3.0;
    logo.layout.YPos = 2.5;
    logo.layout.Duplizieren = kDuplicate;
    add(label, ObjectKind::Graphic, std::move(logo));

    add(label, ObjectKind::Text,
        text(13.0, 3.0,
             "M\xFCller & S\xF6hne GmbH \xB7 Lagerstra\xDF"
             "e 5 \xB7 28197 Bremen",
             2.0, 52.5));

    TextObject recipient = text(3.0, 12.5, "Gro\xDFhandel Wei\xDF KG\r\nz. Hd. Frau J\xE4ger\r\n"
                                           "Hauptstra\xDF" "e 12\r\n80331 M\xFCnchen", 3.0, 38.2);
    // The recipient has four lines separated by CR LF, so the single-line values set by text() are
    // replaced here.
    recipient.layout.Zeilen = 4;
    recipient.layout.TextHoehe = 13.2;
    recipient.layout.Fett = 1;
    add(label, ObjectKind::Text, std::move(recipient));

    add(label, ObjectKind::Text, text(48.0, 17.0, "Porto 4,90 \x80", 3.0, 19.4));

    TextObject counter = text(48.0, 12.5, "Paket 0001", 3.0, 17.6);
    counter.layout.Daten = kSourceCounter;
    // The four digits of 0001 are characters 7 to 10 of the text, counting from 1, which matches
    // the counter length of 4.
    counter.layout.ZaehlLaenge = 4;
    counter.layout.AbZeichen = 7;
    counter.layout.Schritt = 1;
    counter.layout.AendernAlle = 1;
    add(label, ObjectKind::Text, std::move(counter));

    TextObject date = text(55.0, 3.0, "14.12.2024", 2.0, 11.9);
    date.layout.Daten = kSourceDate;
    date.layout.Datum = kDateFormatLong;
    date.strings.Bezeichnung = "Versanddatum";
    add(label, ObjectKind::Text, std::move(date));

    add(label, ObjectKind::Barcode, barcode(3.0, 27.0, kBarTypeEan13, "4006381333931", 28.0));
    add(label, ObjectKind::Barcode, barcode(36.0, 27.0, kBarTypeCode128, "PKT-2024-000123", 31.0));

    add(label, ObjectKind::Frame, newFormatFrame(48.0, 21.0));
    // The last entry of frames is widened to 20 mm, so the 19 mm tracking text at x 48 fits inside
    // it.
    label.frames.back().Breite = 20.0;

    TextObject tracking = text(48.0, 21.5, "PKT-2024-000123", 2.0, 19.0);
    tracking.layout.Daten = kSourceConnect;
    tracking.strings.Verknuepfungen[kConnectSlot] = VERKNUEPFUNG{'B', {}, 2, 0, 0};
    tracking.strings.Ausrichten.Ausrichten = 1;  // centred in format frame 1
    add(label, ObjectKind::Text, std::move(tracking));
    return label;
}

LabelDocument sampleLabelWithoutDate() {
    // Copies the whole sample and changes only the date text, so the two labels differ in no other
    // field.
    LabelDocument label = sampleLabel();
    TEXTZEILE& date = label.text(kDateTextIndex).layout;
    date.Daten = 0;
    date.Datum = 0;  // what loading sets for every text that is not a date
    return label;
}

}  // namespace labrix::testing
