/*
 * Translates text, barcode and graphic objects to and from the name-to-value maps that a client
 * reads and writes. Each kind has a static table of Field entries; each entry pairs a record name
 * with an accessor that returns a pointer into the object's layout or strings. recordOf walks a
 * table to read the fields, and takeRecord looks up each passed name in the same table to write
 * it, so one table line defines a field in both directions. Strings cross between the client's
 * Unicode and the objects' CP1252.
 */
#include "automation/object_records.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "automation/automation_failure.h"
#include "ui/texts.h"

namespace labrix::automation {

namespace {

// One field of a record: its name and where it lives in the object; an unfilled field has none
// and keeps whatever the client passes.
template <typename Object>
struct Field {
    // At most one of the three accessors is set. An entry with only a name is found by takeRecord
    // but has no place to store a value.
    const char* name;
    std::int32_t* (*integer)(Object&) = nullptr;
    double* (*real)(Object&) = nullptr;
    std::string* (*text)(Object&) = nullptr;
};

// Each macro fills the three accessor slots in order, with one set. A captureless generic lambda
// converts to the function pointer of the Field's Object type.
#define LABRIX_INT(record, member) \
    [](auto& o) -> std::int32_t* { return &o.record.member; }, nullptr, nullptr
#define LABRIX_REAL(record, member) \
    nullptr, [](auto& o) -> double* { return &o.record.member; }, nullptr
#define LABRIX_TEXT(record, member) \
    nullptr, nullptr, [](auto& o) -> std::string* { return &o.record.member; }

template <typename Object>
using Fields = std::vector<Field<Object>>;

// Record names are not member names: "GesBreite" reads TextBreite, "Anzeigen" reads NichtDrucken,
// and the value passes through unchanged. The table is built once, on first use.
const Fields<document::TextObject>& textFields() {
    static const Fields<document::TextObject> fields{
        {"Reihenfolge", LABRIX_INT(layout, Reihenfolge)},
        {"GesBreite", LABRIX_REAL(layout, TextBreite)},
        {"GesHoehe", LABRIX_REAL(layout, TextHoehe)},
        {"Hoehe", LABRIX_REAL(layout, SchriftGroesse)},
        {"Breite", LABRIX_REAL(layout, Breite)},
        {"Abstand", LABRIX_INT(layout, Abstand)},
        {"Zeilen", LABRIX_INT(layout, Zeilen)},
        {"Zeilenabstand", LABRIX_INT(layout, Zeilenabstand)},
        {"Textlaenge", LABRIX_INT(layout, TextLaenge)},
        {"LaengsteZeile", LABRIX_INT(layout, LaengsteZeile)},
        {"XPos", LABRIX_REAL(layout, XPos)},
        {"YPos", LABRIX_REAL(layout, YPos)},
        {"Drehrichtung", LABRIX_INT(layout, Drehrichtung)},
        {"Daten", LABRIX_INT(layout, Daten)},
        {"Datum", LABRIX_INT(layout, Datum)},
        {"Anzeigen", LABRIX_INT(layout, NichtDrucken)},
        {"AddTage", LABRIX_INT(layout, AddTage)},
        {"AnzahlDuplizieren", LABRIX_INT(layout, Duplizieren)},
        {"ZaehlLaenge", LABRIX_INT(layout, ZaehlLaenge)},
        {"AbZeichen", LABRIX_INT(layout, AbZeichen)},
        {"Schritt", LABRIX_INT(layout, Schritt)},
        {"AendernAlle", LABRIX_INT(layout, AendernAlle)},
        {"Bezeichnung", LABRIX_TEXT(strings, Bezeichnung)},
        {"Inhalt", LABRIX_TEXT(strings, Text)},
        {"FeldBezeichner", LABRIX_TEXT(strings, Datenfeld)},
    };
    return fields;
}

const Fields<document::BarcodeObject>& barcodeFields() {
    // "Ausrichtung" and "SchriftTyp" have no accessor. recordOf leaves them out of the map, and
    // takeRecord accepts them without error but stores nothing.
    static const Fields<document::BarcodeObject> fields{
        {"Reihenfolge", LABRIX_INT(layout, Reihenfolge)},
        {"SchriftHoehe", LABRIX_REAL(layout, SchriftGroesse)},
        {"SchriftBreite", LABRIX_REAL(layout, SchriftBreite)},
        {"SchriftAusrichtung", LABRIX_INT(layout, SchriftAusrichtung)},
        {"Darstellung", LABRIX_INT(layout, Darstellung)},
        {"Hoehe", LABRIX_REAL(layout, BarHoehe)},
        {"Breite", LABRIX_REAL(layout, BarBreite)},
        {"Abstand", LABRIX_INT(layout, Abstand)},
        {"Textlaenge", LABRIX_INT(layout, DatenLaenge)},
        {"XPos", LABRIX_REAL(layout, XPos)},
        {"YPos", LABRIX_REAL(layout, YPos)},
        {"Klarschrift", LABRIX_INT(layout, Klarschrift)},
        {"Drehrichtung", LABRIX_INT(layout, Drehrichtung)},
        {"Ausrichtung"},
        {"Daten", LABRIX_INT(layout, Daten)},
        {"Datum", LABRIX_INT(layout, Datum)},
        {"Anzeigen", LABRIX_INT(layout, NichtDrucken)},
        {"AddTage", LABRIX_INT(layout, AddTage)},
        {"AnzahlDuplizieren", LABRIX_INT(layout, Duplizieren)},
        {"ZaehlLaenge", LABRIX_INT(layout, ZaehlLaenge)},
        {"AbZeichen", LABRIX_INT(layout, AbZeichen)},
        {"Schritt", LABRIX_INT(layout, Schritt)},
        {"AendernAlle", LABRIX_INT(layout, AendernAlle)},
        {"SchriftTyp"},
        {"Bezeichnung", LABRIX_TEXT(strings, Bezeichnung)},
        {"Name", LABRIX_TEXT(strings, Name)},
        {"Inhalt", LABRIX_TEXT(strings, BarcodeDaten)},
    };
    return fields;
}

const Fields<document::GraphicObject>& graphicFields() {
    // "GesHoehe" and "GesBreite" map to the pixel sizes, and "Inhalt" to the file name;
    // "Ausrichtung" and "Variable" are accepted on writing but ignored.
    static const Fields<document::GraphicObject> fields{
        {"Reihenfolge", LABRIX_INT(layout, Reihenfolge)},
        {"GesHoehe", LABRIX_REAL(layout, PixelHoehe)},
        {"GesBreite", LABRIX_REAL(layout, PixelBreite)},
        {"Hoehe", LABRIX_REAL(layout, Hoehe)},
        {"Breite", LABRIX_REAL(layout, Breite)},
        {"Textlaenge", LABRIX_INT(layout, Textlaenge)},
        {"XPos", LABRIX_REAL(layout, XPos)},
        {"YPos", LABRIX_REAL(layout, YPos)},
        {"Drehrichtung", LABRIX_INT(layout, Drehrichtung)},
        {"Ausrichtung"},
        {"Variable"},
        {"Daten", LABRIX_INT(layout, Daten)},
        {"AnzahlDuplizieren", LABRIX_INT(layout, Duplizieren)},
        {"Anzeigen", LABRIX_INT(layout, NichtDrucken)},
        {"Inhalt", LABRIX_TEXT(strings, Dateiname)},
    };
    return fields;
}

#undef LABRIX_INT
#undef LABRIX_REAL
#undef LABRIX_TEXT

// Reads a copy: the field accessors serve writing too.
template <typename Object>
QVariantMap recordOf(Object readable, const Fields<Object>& fields) {
    // QVariantMap keeps its keys sorted, so the record comes out in name order, not in table
    // order. Entries without an accessor are skipped.
    QVariantMap record;
    for (const Field<Object>& field : fields) {
        if (field.integer)
            record.insert(field.name, *field.integer(readable));
        else if (field.real)
            record.insert(field.name, *field.real(readable));
        else if (field.text)
            record.insert(field.name, ui::fromCp1252(*field.text(readable)));
    }
    return record;
}

// Values are taken as a late-bound caller would pass them: any integer type or a string of
// digits for a whole number, any number or numeric string for a real, and text for a string.
template <typename Object>
void takeRecord(Object& object, const QVariantMap& values, const Fields<Object>& fields) {
    // Every value is written into a copy, which is assigned back only after all values pass. One
    // bad field therefore leaves the object entirely unchanged.
    Object changed = object;
    for (auto value = values.begin(); value != values.end(); ++value) {
        const std::string name = value.key().toStdString();
        // A linear search comparing each std::string key with the table's C string. An unknown
        // name throws; the map cannot carry the same name twice.
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field<Object>& f) { return f.name == name; });
        if (field == fields.end()) throw AutomationFailure("the record has no field " + name);
        const QVariant& v = value.value();
        bool fits = false;
        if (field->integer) {
            // An out-of-range whole number is refused, not cut down. For example, 3000000000 fits
            // a qlonglong but exceeds 2147483647, so it throws.
            const qlonglong number = v.toLongLong(&fits);
            if (!fits || number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max())
                throw AutomationFailure("field " + name + " takes a 32-bit whole number");
            *field->integer(changed) = static_cast<std::int32_t>(number);
        } else if (field->real) {
            const double number = v.toDouble(&fits);
            if (!fits) throw AutomationFailure("field " + name + " takes a number");
            *field->real(changed) = number;
        } else if (field->text) {
            // Any value that QVariant can turn into a string is accepted, and then stored in
            // CP1252.
            if (!v.canConvert<QString>())
                throw AutomationFailure("field " + name + " takes a string");
            *field->text(changed) = ui::toCp1252(v.toString());
        }
    }
    object = std::move(changed);
}

}  // namespace

// Each public function pairs its object kind with that kind's field table.
QVariantMap textRecord(const document::TextObject& text) {
    return recordOf(text, textFields());
}
QVariantMap barcodeRecord(const document::BarcodeObject& barcode) {
    return recordOf(barcode, barcodeFields());
}
QVariantMap graphicRecord(const document::GraphicObject& graphic) {
    return recordOf(graphic, graphicFields());
}

void takeTextRecord(document::TextObject& text, const QVariantMap& fields) {
    takeRecord(text, fields, textFields());
}
void takeBarcodeRecord(document::BarcodeObject& barcode, const QVariantMap& fields) {
    takeRecord(barcode, fields, barcodeFields());
}
void takeGraphicRecord(document::GraphicObject& graphic, const QVariantMap& fields) {
    takeRecord(graphic, fields, graphicFields());
}

}  // namespace labrix::automation
