/*
 * Gathers the content-source settings that texts and barcodes keep split between their layout
 * record and their strings into one structure, and writes them back. sourceFieldsOf and
 * storeSourceFields copy the same fields, so a round trip leaves them unchanged. HasValueFormat
 * decides at compile time whether Feldwert and FormatString take part.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "document/objects.h"

namespace labrix::document {

// Where a text's or a barcode's content comes from: the fields both records name alike, and a
// text's value format, which a barcode does not have.
struct SourceFields {
    std::int32_t Daten = 0;
    std::string Bezeichnung;
    std::int32_t AbZeichen = 0;
    std::int32_t ZaehlLaenge = 0;
    std::int32_t Schritt = 0;
    std::int32_t AendernAlle = 0;
    std::string Datenfeld;
    // All kLinkSlots entries are copied, slot 0 included.
    VERKNUEPFUNG Verknuepfungen[kLinkSlots] = {};
    std::int32_t Datum = 0;
    std::int32_t AddTage = 0;
    std::int32_t Global = 0;
    std::string GlobalName;
    std::int32_t Feldwert = 0;
    std::string FormatString;
    std::int32_t NichtDrucken = 0;
    std::int32_t Duplizieren = 0;
};

// Satisfied only when the layout has Feldwert and the strings have FormatString; the expressions
// are checked, never evaluated.
template <class Object>
concept HasValueFormat = requires(Object object) {
    object.layout.Feldwert;
    object.strings.FormatString;
};

// Object: TextObject or BarcodeObject.
template <class Object>
SourceFields sourceFieldsOf(const Object& object) {
    SourceFields fields;
    fields.Daten = object.layout.Daten;
    fields.Bezeichnung = object.strings.Bezeichnung;
    fields.AbZeichen = object.layout.AbZeichen;
    fields.ZaehlLaenge = object.layout.ZaehlLaenge;
    fields.Schritt = object.layout.Schritt;
    fields.AendernAlle = object.layout.AendernAlle;
    fields.Datenfeld = object.strings.Datenfeld;
    std::copy(std::begin(object.strings.Verknuepfungen), std::end(object.strings.Verknuepfungen),
              std::begin(fields.Verknuepfungen));
    fields.Datum = object.layout.Datum;
    fields.AddTage = object.layout.AddTage;
    fields.Global = object.layout.Global;
    fields.GlobalName = object.strings.GlobalName;
    // For a barcode this branch is discarded, leaving Feldwert 0 and FormatString empty in the
    // result.
    if constexpr (HasValueFormat<Object>) {
        fields.Feldwert = object.layout.Feldwert;
        fields.FormatString = object.strings.FormatString;
    }
    fields.NichtDrucken = object.layout.NichtDrucken;
    fields.Duplizieren = object.layout.Duplizieren;
    return fields;
}

template <class Object>
void storeSourceFields(const SourceFields& fields, Object& object) {
    object.layout.Daten = fields.Daten;
    object.strings.Bezeichnung = fields.Bezeichnung;
    object.layout.AbZeichen = fields.AbZeichen;
    object.layout.ZaehlLaenge = fields.ZaehlLaenge;
    object.layout.Schritt = fields.Schritt;
    object.layout.AendernAlle = fields.AendernAlle;
    object.strings.Datenfeld = fields.Datenfeld;
    std::copy(std::begin(fields.Verknuepfungen), std::end(fields.Verknuepfungen),
              std::begin(object.strings.Verknuepfungen));
    object.layout.Datum = fields.Datum;
    object.layout.AddTage = fields.AddTage;
    object.layout.Global = fields.Global;
    object.strings.GlobalName = fields.GlobalName;
    // For a barcode these two fields are ignored, so values taken from a text are not carried into
    // it.
    if constexpr (HasValueFormat<Object>) {
        object.layout.Feldwert = fields.Feldwert;
        object.strings.FormatString = fields.FormatString;
    }
    object.layout.NichtDrucken = fields.NichtDrucken;
    object.layout.Duplizieren = fields.Duplizieren;
}

}  // namespace labrix::document
