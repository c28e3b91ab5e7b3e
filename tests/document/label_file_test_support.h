/*
 * Supplies the byte-level fixtures the label-file tests share: a load environment, a sample
 * document, single object records taken from the real record writer, and a hand-built file head
 * that records can be appended to. A test concatenates labelFileHead, kEmptyDatabaseRecord and one
 * or more recordOf results, sometimes patched with withHeaderField, and passes the string to the
 * loader with LoadEnvironment::context(). The head takes the version and the stored sheet-format
 * block as arguments, so the same helper serves every file version the tests build.
 */
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "document/label_document.h"
#include "document/label_file.h"
#include "document/object_record_header.h"
#include "document/object_record_io.h"
#include "document/picture_stream.h"
#include "document/templates.h"
#include "support/fixed_clock.h"
#include "support/picture_streams.h"
#include "support/scripted_messages.h"

namespace labrix::testing {

// Kept as single-byte escapes rather than UTF-8, so the messages compare byte for byte with the
// code page 1252 texts the loader posts.
inline constexpr std::string_view kNotALabel = "Keine g\xFCltige Etikettendatei!";
inline constexpr std::string_view kLoadFailed = "Laden nicht m\xF6glich!";

// Messages, a fixed "now" and the other outside parts a load talks to.
struct LoadEnvironment {
    ScriptedMessages messages;
    // A fixed time, so whatever a load reads from the clock is the same on every run.
    FixedClock clock{{2026, 12, 13, 14, 35, 7}};
    // Each call builds a new context from this environment's messages and clock; the other three
    // arguments are left null or empty.
    document::LabelLoadContext context() { return document::LabelLoadContext{messages, clock, nullptr, {}, {}}; }
};

// The middle field is left value-initialised; indices count from 1 within each kind, so
// ref(ObjectKind::Text, 2) names the second entry of texts.
inline document::ObjectRef ref(document::ObjectKind kind, std::int32_t index) {
    return document::ObjectRef{kind, {}, index};
}

// A label with objects of every kind, links, code page 1252 texts, reserved bytes that are not
// zero, a data source and a label group.
inline document::LabelDocument sampleLabel() {
    using namespace document;
    LabelDocument label;
    label.pixelsPerInch = 150;
    label.scrollX = 3;
    label.scrollY = 7;
    label.sheetFormat.AbstandSeiteLinks = 5.0;
    // FormatName and DruckerName are fixed-size char arrays, so each literal must fit with its
    // terminating zero.
    std::strcpy(label.sheetFormat.FormatName, "Herma 4464");
    std::strcpy(label.sheetFormat.DruckerName, "Zebra");

    label.databaseLink = {"C:\\Daten\\", "Artikel.dbf", 0, "Menge", 2, true, "3", "10"};
    // The literal is split after \xDF because a following 'e' is a hex digit and would otherwise
    // be read as part of that escape; the price text and the barcode description below are split
    // for the same reason. Each entry has the file=count form that splitGroupLine parses.
    label.labelGroup = {"C:\\Etiketten\\Gr\xF6\xDF" "e.etk=2", "Preis.etk=1"};

    TextObject price = firstTextTemplate();
    // Holds single-byte code page 1252 characters, a CR LF pair and byte 0x80, so the text field
    // is stored as raw bytes rather than as UTF-8.
    price.strings.Text = "Gr\xF6\xDF" "e \xE4\xFC\r\n\x80 12,50";
    price.strings.GlobalName = "Preis";
    price.strings.Bezeichnung = "Preis eingeben";
    price.strings.Datenfeld = "PREIS";
    price.strings.Ausrichten.Ausrichten = 1;
    price.strings.Verknuepfungen[kConnectSlot] = {'B', {}, 1, 0, 0};
    price.layout.Daten = 6;  // "Verbinden mit"
    price.layout.XPos = 12.5;
    price.layout.YPos = 3.25;
    // Nonzero values in reserved layout fields; a reader or writer that zeroed reserved bytes
    // would lose them.
    price.layout.Reserve169 = 7;
    price.layout.Reserve92[3] = 9;
    label.texts.push_back(price);

    TextObject copied = firstTextTemplate();
    copied.strings.FormatString.clear();
    copied.strings.Verknuepfungen[1] = {'T', {}, 1, 1, 4};
    copied.strings.Verknuepfungen[2] = {'B', {}, 1, 2, 3};
    copied.layout.Daten = 4;  // "Kopieren"
    label.texts.push_back(copied);

    BarcodeObject barcode = firstBarcodeTemplate();
    barcode.strings.BarcodeDaten = "4006381333931";
    barcode.strings.Name = "EAN";
    barcode.strings.GlobalName = "Artikel";
    barcode.strings.Bezeichnung = "Stra\xDF" "e";
    barcode.strings.Datenfeld = "EAN";
    barcode.strings.Ausrichten.Ausrichten = 1;
    barcode.layout.XPos = 4.0;
    barcode.layout.Reserve100[0] = 1;
    label.barcodes.push_back(barcode);

    GraphicObject logo;
    // Dereferenced without a check: bitmapStream(3, 2) parses as a 3 by 2 bitmap, which the pixel
    // sizes below match.
    logo.picture = *pictureAtStart(bitmapStream(3, 2));
    logo.strings.Dateiname = "C:\\Bilder\\Logo.bmp";
    logo.strings.Ausrichten.Ausrichten = 1;
    logo.layout.PixelBreite = 3.0;
    logo.layout.PixelHoehe = 2.0;
    logo.layout.Breite = 30.0;
    logo.layout.Hoehe = 20.0;
    logo.layout.Bildreferenz = 0x12345678;
    label.graphics.push_back(logo);

    GraphicObject drawing;
    // Parses as a 500 by 250 enhanced metafile, the same stream the picture-stream tests measure.
    drawing.picture = *pictureAtStart(enhancedMetafileStream(5000, 2500, 1000, 100));
    drawing.layout.Metafile = 1;
    drawing.storedReserve0Length = 4;
    drawing.storedDateinameLength = 17;
    label.graphics.push_back(drawing);

    OBJEKTZEICHEN oval = newShape(8.0, 9.0);
    oval.Typ = 2;
    oval.Reserve76[31] = 5;
    label.shapes.push_back(oval);
    label.frames.push_back(newFormatFrame(1.0, 2.0));

    // Lists all seven objects once each, starting with the frame, in a sequence that differs from
    // the per-kind storage order.
    label.order = {ref(ObjectKind::Frame, 1),   ref(ObjectKind::Text, 2),
                   ref(ObjectKind::Barcode, 1), ref(ObjectKind::Graphic, 1),
                   ref(ObjectKind::Text, 1),    ref(ObjectKind::Shape, 1),
                   ref(ObjectKind::Graphic, 2)};
    return label;
}

// The record of one object as the writer produces it.
inline std::string recordOf(const document::LabelDocument& label, document::ObjectRef object) {
    // Writes through a ByteWriter into a fresh string, so the result holds exactly what the writer
    // emits for this one object.
    std::string bytes;
    base::ByteWriter out(bytes);
    document::writeObjectRecord(label, object, out);
    return bytes;
}

// A record with header field h<field> replaced.
inline std::string withHeaderField(std::string record, int field, std::int32_t value) {
    // Header fields start after the first 4 bytes of a record and are 4 bytes each, so field 2
    // sits at bytes 12 to 15; the value is copied in the machine's byte order and the record must
    // be long enough to hold it.
    std::memcpy(record.data() + 4 + 4 * field, &value, sizeof value);
    return record;
}

// A data-source record of 44 bytes: the letter D and 43 zero bytes.
inline const std::string kEmptyDatabaseRecord = "D" + std::string(43, '\0');

// The part of a label file before its records, for any version: the sheet-format block is
// given as stored; the view position is written from version 2 on.
inline std::string labelFileHead(std::int32_t version, std::string_view sheetBlock,
                                 const std::vector<document::ObjectRef>& order, std::int32_t pixelsPerInch = 120) {
    std::string bytes;
    base::ByteWriter out(bytes);
    // The head is the four bytes ZORB, pixels per inch, the version, the sheet block, the object
    // count, from version 2 on two view coordinates, one entry per object and a closing zero.
    out.put("ZORB");
    out.putI32(pixelsPerInch);
    out.putI32(version);
    out.put(sheetBlock);
    out.putI32(static_cast<std::int32_t>(order.size()));
    // The loader reports these as scrollY 11 and scrollX 22, which the version test checks.
    if (version >= 2) {
        out.putI32(11);  // vertical
        out.putI32(22);  // horizontal
    }
    for (const document::ObjectRef& entry : order) {
        // Each order entry is the kind's stored value, three zero bytes and the 32-bit index.
        out.putValue(entry.kind);
        out.putZeros(3);
        out.putI32(entry.index);
    }
    out.putI32(0);
    return bytes;
}

inline std::string currentSheetBlock(const format::SheetFormat& sheet = {}) {
    // Copies the struct's in-memory bytes, padding included, which is the current version's sheet
    // block as these tests build it.
    return std::string(reinterpret_cast<const char*>(&sheet), sizeof sheet);
}

}  // namespace labrix::testing
