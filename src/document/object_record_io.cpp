/*
 * Writes and reads the records of texts, barcodes, shapes and frames, and passes graphics to their
 * own reader and writer. Each writer puts a header whose fields state the payload lengths, then
 * the payload in the order the reader takes it. Reading adapts older versions: a bare face name
 * stands for the font before 3, and positions count from the margins before 2. It also refreshes
 * date contents. readObjectRecord appends the result to the document's table and throws when the
 * table is full.
 */
#include "document/object_record_io.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "document/object_record_graphic.h"
#include "format/fixed_text.h"
#include "variables/date_format.h"
#include "variables/source_kind.h"

namespace labrix::document {

namespace {

constexpr std::int32_t kFontBlockSize = sizeof(SCHRIFTDATEN);
// Slots are stored from index 1, with slot 0 never written: field 2 means slots 1 to 11 follow.
constexpr std::int32_t kLinkSlotsField = 2;  // the slot count is this field + 9
constexpr std::int32_t kLinkSlotsBeyondField = 9;
constexpr std::int32_t kAlignmentFollows = 3;

// "Woche/Tag" and any later date format keep the content as stored.
constexpr std::int32_t kLastRefreshedDateFormat = variables::kTimeCode;

constexpr std::int32_t kFirstVersionPlacedOnPage = 2;   // before: relative to the margins
constexpr std::int32_t kFirstVersionWithFontBlock = 3;  // before: the face name only

void writeLinks(const VERKNUEPFUNG (&links)[kLinkSlots], base::ByteWriter& out) {
    for (int slot = 1; slot < kLinkSlots; ++slot) out.putValue(links[slot]);
}

void readLinks(std::int32_t slotsField, VERKNUEPFUNG (&links)[kLinkSlots], base::ByteReader& in) {
    // A field of 0 reads no slots and leaves the defaults; a field of 1 reads slots 1 to 10.
    if (slotsField == 0) return;
    // The upper bound keeps the slot loop within the slots a writer stores.
    if (slotsField < 0 || slotsField > kLinkSlotsField) throw InvalidRecord("more link slots than an object has");
    for (int slot = 1; slot <= slotsField + kLinkSlotsBeyondField; ++slot) in.readInto(links[slot]);
}

SCHRIFTDATEN readFont(std::int32_t length, std::int32_t version, SCHRIFTDATEN kindDefault, base::ByteReader& in) {
    if (version >= kFirstVersionWithFontBlock) {
        // Since version 3 the field must equal sizeof(SCHRIFTDATEN), the whole font block.
        if (length != kFontBlockSize) throw InvalidRecord("font block of the wrong size");
        return in.read<SCHRIFTDATEN>();
    }
    // Older records store only a face name of h2 bytes, applied to the kind's default font; an
    // empty name keeps the default face.
    const std::string faceName = readRecordString(in, length);
    if (!faceName.empty()) format::setFixedText(kindDefault.LogFont.lfFaceName, faceName);
    return kindDefault;
}

// A date content shows the day the label is opened, not the day it was saved. Returns whether
// the object's source is "Datum"; for any other source the date settings are cleared.
template <class Layout>
bool refreshDateContent(Layout& layout, std::string& content, const base::LocalDateTime& now) {
    // Any source other than the date clears Datum and AddTage, so a stale date setting is not
    // kept.
    if (layout.Daten != variables::kSourceDate) {
        layout.Datum = 0;
        layout.AddTage = 0;
        return false;
    }
    // Date formats 0 to kTimeCode get a fresh content from the current time and AddTage; other
    // values keep the stored text.
    if (layout.Datum >= 0 && layout.Datum <= kLastRefreshedDateFormat) {
        content = variables::dateContent(layout.Datum, layout.AddTage, now);
    }
    return true;
}

template <class Layout>
void moveOntoPage(Layout& layout, const format::SheetFormat& sheet) {
    // Old positions count from the margins: XPos 10 with AbstandSeiteLinks 5 becomes 15.
    layout.XPos += sheet.AbstandSeiteLinks;
    layout.YPos += sheet.AbstandSeiteOben;
}

void writeText(const TextObject& text, base::ByteWriter& out) {
    const TEXTZEICHEN& s = text.strings;
    writeRecordHeader({kindLetter(ObjectKind::Text),
                       {storedLength(s.GlobalName), storedLength(s.Text), kFontBlockSize, storedLength(s.Bezeichnung),
                        storedLength(s.Datenfeld), kLinkSlotsField, kAlignmentFollows, storedLength(s.FormatString), 0,
                        0}},
                      out);
    out.put(s.GlobalName);
    out.put(s.Text);
    out.putValue(s.Schrift);
    out.put(s.Bezeichnung);
    out.put(s.Datenfeld);
    writeLinks(s.Verknuepfungen, out);
    out.putValue(s.Ausrichten);
    out.put(s.FormatString);
    out.putValue(text.layout);
}

TextObject readText(const RecordHeader& header, base::ByteReader& in, std::int32_t version,
                    const base::LocalDateTime& now) {
    const auto& h = header.h;
    TextObject text;
    TEXTZEICHEN& s = text.strings;
    s.GlobalName = readRecordString(in, h[0]);
    s.Text = readRecordString(in, h[1]);
    s.Schrift = readFont(h[2], version, textFontDefault(), in);
    s.Bezeichnung = readRecordString(in, h[3]);
    s.Datenfeld = readRecordString(in, h[4]);
    readLinks(h[5], s.Verknuepfungen, in);
    // The alignment block is read only when h6 is nonzero; the writer always sets it.
    if (h[6] != 0) in.readInto(s.Ausrichten);
    // Read as stored, so that an emptied pattern stays empty when the label is written back.
    s.FormatString = readRecordString(in, h[7]);
    in.readInto(text.layout);
    // A refreshed date is one line, so the line count is set to 1.
    if (refreshDateContent(text.layout, s.Text, now)) text.layout.Zeilen = 1;
    return text;
}

void writeBarcode(const BarcodeObject& barcode, base::ByteWriter& out) {
    const BARZEICHEN& s = barcode.strings;
    writeRecordHeader({kindLetter(ObjectKind::Barcode),
                       {storedLength(s.GlobalName), storedLength(s.BarcodeDaten), kFontBlockSize, storedLength(s.Name),
                        storedLength(s.Bezeichnung), storedLength(s.Datenfeld), kLinkSlotsField, kAlignmentFollows, 0,
                        0}},
                      out);
    out.put(s.GlobalName);
    out.put(s.BarcodeDaten);
    out.putValue(s.Schrift);
    out.put(s.Name);
    out.put(s.Bezeichnung);
    out.put(s.Datenfeld);
    writeLinks(s.Verknuepfungen, out);
    out.putValue(s.Ausrichten);
    out.putValue(barcode.layout);
}

BarcodeObject readBarcode(const RecordHeader& header, base::ByteReader& in, std::int32_t version,
                          const base::LocalDateTime& now) {
    const auto& h = header.h;
    BarcodeObject barcode;
    BARZEICHEN& s = barcode.strings;
    s.GlobalName = readRecordString(in, h[0]);
    s.BarcodeDaten = readRecordString(in, h[1]);
    s.Schrift = readFont(h[2], version, barcodeFontDefault(), in);
    s.Name = readRecordString(in, h[3]);
    s.Bezeichnung = readRecordString(in, h[4]);
    s.Datenfeld = readRecordString(in, h[5]);
    readLinks(h[6], s.Verknuepfungen, in);
    if (h[7] != 0) in.readInto(s.Ausrichten);
    in.readInto(barcode.layout);
    // Barcodes keep no line count, so whether the source is the date is not needed here.
    refreshDateContent(barcode.layout, s.BarcodeDaten, now);
    return barcode;
}

void writeShapeLayout(ObjectKind kind, const OBJEKTZEICHEN& layout, base::ByteWriter& out) {
    // Shapes and frames carry no payload strings, so every header field is 0.
    writeRecordHeader({kindLetter(kind), {}}, out);
    out.putValue(layout);
}

LoadedRecords readRecords(ObjectKind kind, const RecordHeader& header, base::ByteReader& in,
                          std::int32_t version, const base::LocalDateTime& now,
                          const format::SheetFormat& sheet) {
    // Versions 0 and 1 stored positions relative to the margins.
    const bool placedOnMargins = version < kFirstVersionPlacedOnPage;
    switch (kind) {
    case ObjectKind::Text: {
        TextObject text = readText(header, in, version, now);
        if (placedOnMargins) moveOntoPage(text.layout, sheet);
        return text;
    }
    case ObjectKind::Barcode: {
        BarcodeObject barcode = readBarcode(header, in, version, now);
        if (placedOnMargins) moveOntoPage(barcode.layout, sheet);
        return barcode;
    }
    case ObjectKind::Graphic: {
        GraphicObject graphic = readGraphicRecord(header, in, version);
        if (placedOnMargins) moveOntoPage(graphic.layout, sheet);
        return graphic;
    }
    case ObjectKind::Shape: {
        auto shape = in.read<OBJEKTZEICHEN>();
        if (placedOnMargins) moveOntoPage(shape, sheet);
        return shape;
    }
    case ObjectKind::Frame: return in.read<FORMATZEICHEN>();  // always stood on the page
    }
    // Reached only for a kind value outside the enumerators.
    throw InvalidRecord("no object kind");
}

}  // namespace

void writeObjectRecord(const LabelDocument& document, ObjectRef ref, base::ByteWriter& out) {
    switch (ref.kind) {
    case ObjectKind::Text: return writeText(document.text(ref.index), out);
    case ObjectKind::Barcode: return writeBarcode(document.barcode(ref.index), out);
    case ObjectKind::Graphic: return writeGraphicRecord(document.graphic(ref.index), out);
    case ObjectKind::Shape: return writeShapeLayout(ref.kind, document.shape(ref.index), out);
    case ObjectKind::Frame: return writeShapeLayout(ref.kind, document.frame(ref.index), out);
    }
    // Reached only for a kind value outside the enumerators.
    throw std::out_of_range("no object kind");
}

std::int32_t readObjectRecord(LabelDocument& document, ObjectKind kind, const RecordHeader& header,
                              base::ByteReader& in, std::int32_t version,
                              const base::LocalDateTime& now) {
    // The record is read before the table is asked for room, so the input has moved past it even
    // when the throw below follows; document.sheetFormat must already hold the file's sheet for
    // old versions.
    const std::int32_t index = document.appendLoadedObject(
        kind, readRecords(kind, header, in, version, now, document.sheetFormat));
    // appendLoadedObject gives 0 when the kind's table has no room left.
    if (index == 0)
        throw InvalidRecord(std::string("the table of kind ") + kindLetter(kind) + " is full");
    return index;
}

}  // namespace labrix::document
