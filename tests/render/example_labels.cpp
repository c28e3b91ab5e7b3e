/*
 * Builds the example label documents that exampleLabels hands out, each paired with the file name
 * it is saved under. LabelBuilder wraps one LabelDocument. Each adder fills in a template or
 * default object and appends it through add, which also records it in label_.order in call order.
 * Texts are measured at once with a renderer measurer on a recording canvas, at the window
 * resolution. The factory functions lay out one label each, sometimes changing fields through
 * label() after adding, and return a copy. exampleLabels passes every result through
 * openingAtThePage. Bitmap and metafile bytes come from the test fixture builders.
 */
#include "example_labels.h"

#include <string>

#include "base/byte_io.h"
#include "canvas/recording_canvas.h"
#include "document/picture_file.h"
#include "document/picture_stream.h"
#include "document/templates.h"
#include "format/fixed_text.h"
#include "render/frame_alignment.h"
#include "render/object_measurer.h"
#include "render/screen_mapping.h"
#include "render/units.h"
#include "support/metafile_fixtures.h"
#include "support/picture_streams.h"
#include "variables/source_kind.h"

namespace labrix::render {

namespace {

using namespace document;

// duplicateEverything gives every text, barcode, graphic and shape present at that moment this
// Duplizieren value; objects added afterwards keep their template's value.
constexpr std::int32_t kDuplicate = 255;
// Bar type 21, the same number everyKind and everyTurn pass as a literal; here it types the parcel
// barcode of shipmentsFromDatabase.
constexpr std::int32_t kBarTypeCode128 = 21;
using variables::kSourceCounter;
using variables::kSourceDatabase;
using variables::kSourceUser;

// Answers Ok to every message, whatever its kind, text or buttons, and shows nothing.
class SilentMessages final : public base::MessagePort {
public:
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override {
        return base::Answer::Ok;
    }
};

// A sheet whose page is exactly one label: page width and height are the label's, so 100 x 150
// gives a 100 x 150 page. Both maxima are set to 1000 and EtikettRundung to 3.0; every other field
// keeps its default.
format::SheetFormat singleLabel(double width, double height) {
    format::SheetFormat sheet;
    sheet.EtikettBreite = sheet.SeitenBreite = width;
    sheet.EtikettHoehe = sheet.SeitenHoehe = height;
    sheet.SeitenBreiteMax = sheet.SeitenHoeheMax = 1000.0;
    sheet.EtikettRundung = 3.0;
    return sheet;
}

// A 24 x 16 pixel, 24-bit BMP: a blue arrow pointing right on white, so its turn shows.
std::string arrowBmp() {
    constexpr std::int32_t kWidth = 24;
    constexpr std::int32_t kHeight = 16;
    // Rows 7 and 8 both have fromMiddle 0, rising by one per row to 7 at rows 0 and 15. The shaft
    // fills x 0 to 13 on rows 5 to 10. The head is full height at x 14 (fromMiddle < 10) and loses
    // a row on each side per column, down to rows 7 and 8 at x 23 (fromMiddle < 1).
    return testing::bitmapStream(kWidth, kHeight, 4724, [](std::int32_t x, std::int32_t row) {
        const std::int32_t fromMiddle =
            row < kHeight / 2 ? kHeight / 2 - 1 - row : row - kHeight / 2;
        const bool shaft = x < 14 && fromMiddle < 3;
        const bool head = x >= 14 && fromMiddle < kWidth - x;
        return shaft || head ? testing::BgrColour{0xC0, 0x40, 0x10}
                             : testing::BgrColour{0xFF, 0xFF, 0xFF};
    });
}

// Collects objects into one LabelDocument. Each adder sets the object's place, size and turn,
// appends it and returns its index, which callers use with label() to change further fields.
class LabelBuilder {
    // Texts are measured and fitted as a window at 100 % zoom does.
    static constexpr std::int32_t kWindowPixelsPerInch = 120;

public:
    explicit LabelBuilder(format::SheetFormat sheet) { label_.sheetFormat = sheet; }

    // Counts one line plus one per "\r\n": "Artikel 4711\r\nSchrauben M6" gives Zeilen 2 and
    // TextLaenge 26, the byte count including the break. The text is appended before measuring
    // because measureText finds it by index in label_. The measured width and height are then
    // written into the stored object.
    std::int32_t text(double x, double y, std::string content, double size, std::int32_t turn = 0) {
        TextObject object = firstTextTemplate();
        object.layout.XPos = x;
        object.layout.YPos = y;
        object.layout.SchriftGroesse = size;
        object.layout.Drehrichtung = turn;
        std::int32_t lines = 1;
        for (std::size_t at = content.find("\r\n"); at != std::string::npos;
             at = content.find("\r\n", at + 2))
            ++lines;
        object.layout.Zeilen = lines;
        // Read before content is moved on the next line; after the move its size would be
        // unspecified.
        object.layout.TextLaenge = static_cast<std::int32_t>(content.size());
        object.strings.Text = std::move(content);
        const std::int32_t index = add(ObjectKind::Text, std::move(object));
        const variables::MeasuredSize measured =
            measurer_.measureText(label_, index, kWindowPixelsPerInch);
        label_.text(index).layout.TextBreite = measured.width;
        label_.text(index).layout.TextHoehe = measured.height;
        return index;
    }

    // Places a barcode of the given type holding data. Font size 2.5 and Klarschrift 2 are the
    // same for every barcode built here.
    std::int32_t barcode(double x, double y, std::int32_t type, std::string data, double width,
                         double height, std::int32_t turn = 0) {
        BarcodeObject object = firstBarcodeTemplate();
        object.layout.XPos = x;
        object.layout.YPos = y;
        object.layout.BarTyp = type;
        object.layout.BarBreite = width;
        object.layout.BarHoehe = height;
        object.layout.SchriftGroesse = 2.5;
        object.layout.Klarschrift = 2;
        object.layout.Drehrichtung = turn;
        // Taken before data is moved on the next line, for the same reason as TextLaenge in
        // text().
        object.layout.DatenLaenge = static_cast<std::int32_t>(data.size());
        object.strings.BarcodeDaten = std::move(data);
        return add(ObjectKind::Barcode, std::move(object));
    }

    // Every picture is the same 24 x 16 arrow bitmap, so a turned picture shows its direction.
    std::int32_t picture(double x, double y, double width, double height, std::int32_t turn = 0) {
        GraphicObject object;
        object.picture = *pictureAtStart(arrowBmp());
        return graphic(std::move(object), x, y, width, height, turn);
    }

    // Keeps the metafile bytes as the graphic's picture and sets Metafile to 1.
    std::int32_t metafile(std::string_view bytes, double x, double y, double width, double height,
                          std::int32_t turn = 0) {
        GraphicObject object;
        object.picture = *metafilePicture(bytes);
        object.layout.Metafile = 1;
        return graphic(std::move(object), x, y, width, height, turn);
    }

    // The graphic with its picture's pixel size, placed and turned.
    std::int32_t graphic(GraphicObject object, double x, double y, double width, double height,
                         std::int32_t turn) {
        // PixelBreite and PixelHoehe come from the picture itself, 24 x 16 for the arrow. Breite
        // and Hoehe are the placed size on the label.
        object.layout.PixelBreite = object.picture.width;
        object.layout.PixelHoehe = object.picture.height;
        object.layout.XPos = x;
        object.layout.YPos = y;
        object.layout.Breite = width;
        object.layout.Hoehe = height;
        object.layout.Drehrichtung = turn;
        return add(ObjectKind::Graphic, std::move(object));
    }

    // Strichstaerke is 0.3 for every shape built here; type is passed through to Typ unchanged.
    std::int32_t shape(std::int32_t type, double x, double y, double width, double height,
                       std::int32_t turn = 0) {
        OBJEKTZEICHEN object = newShape(x, y);
        object.Typ = type;
        object.Strichstaerke = 0.3;
        object.Breite = width;
        object.Hoehe = height;
        object.Drehrichtung = turn;
        return add(ObjectKind::Shape, object);
    }

    // Frames carry only place and size; alignInFrame refers to them by the index returned here.
    std::int32_t frame(double x, double y, double width, double height) {
        FORMATZEICHEN object = newFormatFrame(x, y);
        object.Breite = width;
        object.Hoehe = height;
        return add(ObjectKind::Frame, object);
    }

    // Sets the alignment flag, the frame number and the RahmenArt on the text before calling
    // alignToFormatFrame. That call gets the text's index and the window draw target.
    void alignInFrame(std::int32_t text, std::int32_t frameIndex, std::int32_t rahmenArt) {
        TEXTZEICHEN& strings = label_.text(text).strings;
        strings.Ausrichten.Ausrichten = 1;
        strings.RahmenNr = frameIndex;
        strings.RahmenArt = rahmenArt;
        alignToFormatFrame(label_, text, target_);
    }

    // Frames are not marked, and neither is any object added after this call.
    void duplicateEverything() {
        for (TextObject& object : label_.texts) object.layout.Duplizieren = kDuplicate;
        for (BarcodeObject& object : label_.barcodes) object.layout.Duplizieren = kDuplicate;
        for (GraphicObject& object : label_.graphics) object.layout.Duplizieren = kDuplicate;
        for (OBJEKTZEICHEN& object : label_.shapes) object.Duplizieren = kDuplicate;
    }

    // Returns a reference, so edits through it change the built label; the factories copy it on
    // return.
    LabelDocument& label() { return label_; }

private:
    // The ObjectRef pushed here keeps label_.order in the sequence the adders were called. The
    // returned index is the one appendLoadedObject gave.
    std::int32_t add(ObjectKind kind, LoadedRecords records) {
        const std::int32_t index = label_.appendLoadedObject(kind, std::move(records));
        label_.order.push_back(ObjectRef{kind, {}, index});
        return index;
    }

    LabelDocument label_;
    // Members are built in declaration order, and measurer_ and target_ take printer_, messages_
    // and view_. Those three must therefore stay declared above them.
    RecordingCanvas printer_{600};
    SilentMessages messages_;
    RendererMeasurer measurer_{printer_, messages_};
    WindowView view_;
    DrawTarget target_{printer_, view_, messages_, {.pixelsPerInch = kWindowPixelsPerInch}};
};

// A 100 x 150 label with a border shape inset 2 on each side, two texts and the arrow picture.
// Below them are ten barcodes in two columns on rows 18 apart, four shapes in a row at y 116 and a
// text aligned in a format frame.
LabelDocument everyKind() {
    LabelBuilder b(singleLabel(100.0, 150.0));
    b.shape(0, 2.0, 2.0, 96.0, 146.0);
    b.text(5.0, 4.0, "Alle Objektarten", 6.0);
    // The literal is split after \xDF because a hex escape takes every hex digit that follows, and
    // the e would join it.
    const std::int32_t styled = b.text(5.0, 12.0,
                                       "Fett kursiv, unterstrichen\r\nGr\xF6\xDF"
                                       "e 4 mm \x80 \xC4\xD6\xDC",
                                       4.0);
    // Style and colour are set on the stored text after text() has already measured it.
    b.label().text(styled).layout.Fett = 1;
    b.label().text(styled).layout.Kursiv = 1;
    b.label().text(styled).layout.Unterstrichen = 1;
    b.label().text(styled).layout.Farbe = 0x800000;
    b.picture(75.0, 4.0, 18.0, 12.0);
    b.barcode(5.0, 24.0, 1, "4006381333931", 40.0, 14.0);
    b.barcode(52.0, 24.0, 2, "96385074", 30.0, 14.0);
    b.barcode(5.0, 42.0, 3, "036000291452", 40.0, 14.0);
    b.barcode(52.0, 42.0, 9, "400638133393112", 43.0, 14.0);
    b.barcode(5.0, 60.0, 6, "LABRIX-39", 55.0, 14.0);
    b.barcode(62.0, 60.0, 5, "A12345B", 34.0, 14.0);
    b.barcode(5.0, 78.0, 8, "12345670", 35.0, 14.0);
    b.barcode(45.0, 78.0, 18, "CODE93", 30.0, 14.0);
    b.barcode(5.0, 96.0, 21, "Etikett-128", 45.0, 14.0);
    b.barcode(52.0, 96.0, 17, "(01)04006381333931(10)ABC123", 45.0, 14.0);
    b.shape(0, 5.0, 116.0, 20.0, 12.0);
    // Gefuellt, Fuellmuster and InnenFarbe are not parameters of shape(), so they are set on the
    // stored shape afterwards.
    const std::int32_t filled = b.shape(0, 28.0, 116.0, 20.0, 12.0);
    b.label().shape(filled).Gefuellt = 1;
    b.label().shape(filled).Fuellmuster = 3;
    b.label().shape(filled).InnenFarbe = 0x00A000;
    const std::int32_t oval = b.shape(2, 51.0, 116.0, 20.0, 12.0);
    b.label().shape(oval).Gefuellt = 1;
    b.label().shape(oval).Fuellmuster = 2;
    b.label().shape(oval).InnenFarbe = 0x0000C0;
    b.shape(1, 74.0, 121.0, 20.0, 0.0);
    b.frame(5.0, 132.0, 88.0, 12.0);
    // Frame number 1 is the frame added on the line above, the only frame on this label; the text
    // starts at (0, 0) and gets RahmenArt 0.
    b.alignInFrame(b.text(0.0, 0.0, "im Formatrahmen zentriert", 4.0), 1, 0);
    return b.label();
}

// One quarter of the label per turn: text, barcode, picture and frame laid out unturned around
// the quarter's middle, then the whole group turned about it.
LabelDocument everyTurn() {
    LabelBuilder b(singleLabel(150.0, 150.0));
    struct Middle {
        double x, y;
    };
    // Indexed by turn: turn 0 top left, 1 top right, 2 bottom left, 3 bottom right of the 150 x
    // 150 label.
    const Middle middles[4] = {{37.5, 37.5}, {112.5, 37.5}, {37.5, 112.5}, {112.5, 112.5}};
    for (std::int32_t turn = 0; turn < 4; ++turn) {
        const Middle m = middles[turn];
        // (u, v): along and across the text, from the middle.
        const auto at = [&](double u, double v) -> Middle {
            // Each case turns (u, v) by the group's own turn so the group keeps its shape. Turn 1
            // runs along-text upward, turn 2 reverses both axes, and turn 3 runs along-text
            // downward.
            switch (turn) {
                case 1: return {m.x + v, m.y - u};
                case 2: return {m.x - u, m.y - v};
                case 3: return {m.x - v, m.y + u};
                default: return {m.x + u, m.y + v};
            }
        };
        // For turn 1 around (112.5, 37.5), at(-30, -30) gives (82.5, 67.5). For turn 2 around
        // (37.5, 112.5) it gives (67.5, 142.5).
        Middle p = at(-30.0, -30.0);
        b.text(p.x, p.y, "Drehung " + std::to_string(turn * 90) + "\xB0", 4.0, turn);
        p = at(-30.0, -22.0);
        // Every barcode here is bar type 21 holding DREH and the turn number.
        b.barcode(p.x, p.y, 21, "DREH" + std::to_string(turn), 45.0, 15.0, turn);
        p = at(-30.0, -3.0);
        b.picture(p.x, p.y, 20.0, 13.0, turn);
        // The shape starts 5 beyond the picture, which spans u from -30 to -10.
        p = at(-5.0, -3.0);
        b.shape(0, p.x, p.y, 24.0, 13.0, turn);
    }
    return b.label();
}

// Five 90 x 12 frames stacked 16 apart from y 5, so the last ends at 81 inside the 90 high label.
// Each holds a text naming its RahmenArt, from 0 to 4, aligned by that art.
LabelDocument frameAlignment() {
    LabelBuilder b(singleLabel(100.0, 90.0));
    const char* names[5] = {"Zentriert", "Links-B\xFCndig", "Rechts-B\xFCndig", "Maximale Breite",
                            "Ausgef\xFCllt"};
    for (std::int32_t art = 0; art < 5; ++art) {
        const std::int32_t frameIndex = b.frame(5.0, 5.0 + art * 16.0, 90.0, 12.0);
        b.alignInFrame(b.text(0.0, 0.0, names[art], 5.0), frameIndex, art);
    }
    return b.label();
}

LabelDocument multiLabelSheet() {
    format::SheetFormat sheet;
    sheet.EtikettBreite = 60.0;
    sheet.EtikettHoehe = 35.0;
    sheet.EtikettRundung = 4.0;
    sheet.AnzahlEtikettenNeben = 3;
    sheet.AnzahlEtikettenUeber = 4;
    sheet.EtikettAbstandLinks = 5.0;
    sheet.EtikettAbstandOben = 5.0;
    sheet.AbstandSeiteLinks = sheet.AbstandSeiteRechts = 5.0;
    sheet.AbstandSeiteOben = 5.0;
    // The page size matches the grid: 5 + 3 x 60 + 2 x 5 + 5 = 200 across and 5 + 4 x 35 + 3 x 5 +
    // 10 = 170 down.
    sheet.SeitenBreite = 200.0;
    sheet.SeitenHoehe = 170.0;
    sheet.AbstandSeiteUnten = 10.0;
    sheet.SeitenBreiteMax = sheet.SeitenHoeheMax = 1000.0;
    LabelBuilder b(sheet);
    // The objects lie within the first 60 x 35 label at (5, 5); the border shape spans 6 to 64 and
    // 6 to 39.
    b.shape(0, 6.0, 6.0, 58.0, 33.0);
    b.picture(8.0, 8.0, 12.0, 8.0);
    b.text(22.0, 8.0, "Artikel 4711\r\nSchrauben M6", 3.5);
    b.barcode(8.0, 20.0, 1, "4006381333931", 36.0, 16.0);
    b.duplicateEverything();
    // Added after duplicateEverything, so it is not marked with kDuplicate. It sits at y 163,
    // below the last row's bottom at 160.
    b.text(5.0, 163.0, "Bogenfu\xDF: einmal je Bogen", 3.0);
    return b.label();
}

// The shipping labels of a sheet filled from a text file of shipments: recipient, town and
// parcel number come from the fields of each record, one label per record.
LabelDocument shipmentsFromDatabase() {
    // Only this sheet format is carried over; the builder below starts from an empty label with
    // the same sheet.
    LabelDocument label = multiLabelSheet();
    label.texts.clear();
    label.barcodes.clear();
    label.graphics.clear();
    label.shapes.clear();
    label.order.clear();
    LabelBuilder b(label.sheetFormat);
    b.shape(0, 6.0, 6.0, 58.0, 33.0);
    // Binds a text to a database field by name; text() already gave it that same name as content.
    const auto field = [&](std::int32_t text, const char* name) {
        b.label().text(text).layout.Daten = kSourceDatabase;
        b.label().text(text).strings.Datenfeld = name;
    };
    field(b.text(8.0, 8.0, "EMPFAENGER", 3.5), "EMPFAENGER");
    field(b.text(8.0, 14.0, "ORT", 3.0), "ORT");
    const std::int32_t parcel = b.barcode(8.0, 20.0, kBarTypeCode128, "SENDUNG", 50.0, 14.0);
    b.label().barcode(parcel).layout.Daten = kSourceDatabase;
    b.label().barcode(parcel).strings.Datenfeld = "SENDUNG";
    // Copies the built label and sets the database link on the copy, which is what is returned.
    LabelDocument shipments = b.label();
    datasource::DatabaseLink& link = shipments.databaseLink;
    link.databaseName = "/srv/versand/daten/";
    link.tableOrSql = "sendungen.csv";
    link.Druckart = 1;  // every record, a fixed quantity each
    link.MengeDefinieren = "1";
    return shipments;
}

// Batch labels, three down a sheet, for the built-in PDF printer: the batch is typed in before
// each print ("Variabel"), the running number counts on from label to label.
LabelDocument batchLabels() {
    format::SheetFormat sheet = singleLabel(70.0, 25.0);
    sheet.AnzahlEtikettenUeber = 3;
    sheet.EtikettAbstandOben = 5.0;
    sheet.AbstandSeiteLinks = sheet.AbstandSeiteOben = 5.0;
    // Three 70 x 25 labels down an 80 x 95 page: 5 + 3 x 25 + 2 x 5 = 90 down, 5 + 70 = 75 across.
    sheet.SeitenBreite = 80.0;
    sheet.SeitenHoehe = 95.0;
    format::setFixedText(sheet.DruckerName, "Labrix PDF");
    LabelBuilder b(sheet);
    b.shape(0, 6.0, 6.0, 68.0, 23.0);
    b.text(8.0, 8.0, "Charge:", 4.0);
    const std::int32_t batch = b.text(30.0, 8.0, "A-100", 4.0);
    // Bezeichnung names the entry typed in; A-100 is the text stored until then.
    b.label().text(batch).layout.Daten = kSourceUser;
    b.label().text(batch).strings.Bezeichnung = "Charge";
    b.text(8.0, 17.0, "Nr.", 4.0);
    const std::int32_t number = b.text(30.0, 17.0, "0001", 4.0);
    // The counter starts from the stored text 0001 with Schritt 1.
    b.label().text(number).layout.Daten = kSourceCounter;
    b.label().text(number).layout.Schritt = 1;
    b.label().text(number).layout.AendernAlle = 1;
    b.duplicateEverything();
    return b.label();
}

// A label whose group prints three batch labels after it.
LabelDocument batchGroup() {
    format::SheetFormat sheet = singleLabel(70.0, 25.0);
    format::setFixedText(sheet.DruckerName, "Labrix PDF");
    LabelBuilder b(sheet);
    b.text(5.0, 5.0, "Gruppe: drei Chargen-Etiketten", 4.0);
    // The entry names chargen.etk, the file name under which exampleLabels saves batchLabels,
    // followed by =3.
    b.label().labelGroup = {"chargen.etk=3"};
    return b.label();
}

// A logo as an enhanced metafile of 100 x 50 pixels at 100 per inch: a blue disc, a red
// triangle and a green bar drawn as a path with a curve.
std::string logoMetafile() {
    using namespace labrix::testing;
    EmfRecords emf;
    // The null pen goes in first, so the three shapes are filled without an outline.
    emf.add(EmrSelectObject, {kNullPen});
    selectBrush(emf, 0, rgb(0, 0, 255));
    emf.add(EmrEllipse, {0, 0, 50, 50});
    selectBrush(emf, 0, rgb(255, 0, 0));
    // Triangle from (50, 0) to (100, 0) and down to (75, 40), right of the disc, which fills x 0
    // to 50.
    emf.add(EmrPolygon16, shortPoints({50, 0, 100, 0, 75, 40}));
    selectBrush(emf, 0, rgb(0, 160, 0));
    emf.add(EmrBeginPath, {});
    // The bar runs along y 44 to x 100, then curves down to y 50 and back to its start at (55, 44)
    // before the path is closed and filled.
    emf.add(EmrMoveToEx, {55, 44});
    emf.add(EmrLineTo, {100, 44});
    emf.add(EmrPolyBezierTo16, shortPoints({100, 50, 55, 50, 55, 44}));
    emf.add(EmrCloseFigure, {});
    emf.add(EmrEndPath, {});
    emf.add(EmrFillPath, {0, 0, 0, 0});
    return emf.file({100, 50}, 100);
}

// A placeable WMF of 1000 x 500 units at 1000 per inch: a blue rectangle on the left half.
std::string halfBlueWmf() {
    using namespace labrix::testing;
    WmfBuilder wmf;
    wmf.add(MetaSetWindowOrg, {0, 0});
    // WMF records hold their values in reverse order, so this window is 1000 wide and 500 high,
    // matching the placeable header's 1000 x 500.
    wmf.add(MetaSetWindowExt, {500, 1000});
    wmf.addWithColour(MetaCreateBrushIndirect, {0}, rgb(0, 0, 255), {0});
    wmf.add(MetaSelectObject, {0});
    // Reversed too: bottom 500, right 500, top 0, left 0, the left half of the 1000 wide window.
    wmf.add(MetaRectangle, {500, 500, 0, 0});
    return wmf.file(1000, 500, 1000);
}

// Metafile pictures as a label carries them: an enhanced metafile logo and a placeable WMF
// turned by a quarter.
LabelDocument metafilePictures() {
    LabelBuilder b(singleLabel(80.0, 50.0));
    b.metafile(logoMetafile(), 5.0, 5.0, 40.0, 20.0);
    // Turned by a quarter, the 40 x 20 picture runs upward from (55, 45). It covers x 55 to 75 and
    // y 5 to 45, inside the 80 x 50 label.
    b.metafile(halfBlueWmf(), 55.0, 45.0, 40.0, 20.0, 1);  // anchored at its bottom-left corner
    b.text(5.0, 30.0, "Logo als Metafile", 4.0);
    return b.label();
}

}  // namespace

// Saved scrolled to the page, as a new label opens, so the designer shows the label at once.
LabelDocument openingAtThePage(LabelDocument label) {
    // Both axes get the same initial position, computed from the label's pixelsPerInch.
    label.scrollX = label.scrollY = initialScrollPosition(label.pixelsPerInch);
    return label;
}

// Builds every example afresh on each call. batchGroup's group entry refers to chargen.etk by the
// file name in this list.
std::vector<ExampleLabel> exampleLabels() {
    return {{"every-kind.etk", openingAtThePage(everyKind())},
            {"every-turn.etk", openingAtThePage(everyTurn())},
            {"frame-alignment.etk", openingAtThePage(frameAlignment())},
            {"multi-label-sheet.etk", openingAtThePage(multiLabelSheet())},
            {"versand-datenbank.etk", openingAtThePage(shipmentsFromDatabase())},
            {"chargen.etk", openingAtThePage(batchLabels())},
            {"chargen-gruppe.etk", openingAtThePage(batchGroup())},
            {"metafile-logos.etk", openingAtThePage(metafilePictures())}};
}

}  // namespace labrix::render
