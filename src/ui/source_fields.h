/*
 * Copies the content-source fields between a text or barcode object and a SourceFields value that
 * the "Variable" tab edits. sourceFieldsOf reads each field from the object's layout or strings
 * part. storeSourceFields writes the same fields back into the same parts, so a round trip leaves
 * the object's other members alone. Both templates compile for any Object whose layout and strings
 * parts carry these member names.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "document/records.h"

namespace labrix::ui {

// The fields of the tab "Variable": where a text's or a barcode's content comes from. Text and
// barcode records name them alike.
struct SourceFields {
    std::int32_t Daten = 0;
    std::string Bezeichnung;
    std::int32_t AbZeichen = 0;
    std::int32_t ZaehlLaenge = 0;
    std::int32_t Schritt = 0;
    std::int32_t AendernAlle = 0;
    std::string Datenfeld;
    // Sized kLinkSlots: sourceFieldsOf copies every entry of the object's Verknuepfungen to its
    // front, and storeSourceFields copies all kLinkSlots entries back.
    std::array<document::VERKNUEPFUNG, document::kLinkSlots> links{};
    std::int32_t Datum = 0;
    std::int32_t AddTage = 0;
    std::int32_t Global = 0;
    std::string GlobalName;
    std::int32_t NichtDrucken = 0;
    std::int32_t Duplizieren = 0;
};

// Object: document::TextObject or document::BarcodeObject.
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
    // std::begin and std::end accept Verknuepfungen whether it is a built-in array or a container.
    std::copy(std::begin(object.strings.Verknuepfungen), std::end(object.strings.Verknuepfungen),
              fields.links.begin());
    fields.Datum = object.layout.Datum;
    fields.AddTage = object.layout.AddTage;
    fields.Global = object.layout.Global;
    fields.GlobalName = object.strings.GlobalName;
    fields.NichtDrucken = object.layout.NichtDrucken;
    fields.Duplizieren = object.layout.Duplizieren;
    return fields;
}

// Writes each field back into the part it was read from, so sourceFieldsOf followed by
// storeSourceFields leaves an object unchanged.
template <class Object>
void storeSourceFields(const SourceFields& fields, Object& object) {
    object.layout.Daten = fields.Daten;
    object.strings.Bezeichnung = fields.Bezeichnung;
    object.layout.AbZeichen = fields.AbZeichen;
    object.layout.ZaehlLaenge = fields.ZaehlLaenge;
    object.layout.Schritt = fields.Schritt;
    object.layout.AendernAlle = fields.AendernAlle;
    object.strings.Datenfeld = fields.Datenfeld;
    std::copy(fields.links.begin(), fields.links.end(), std::begin(object.strings.Verknuepfungen));
    object.layout.Datum = fields.Datum;
    object.layout.AddTage = fields.AddTage;
    object.layout.Global = fields.Global;
    object.strings.GlobalName = fields.GlobalName;
    object.layout.NichtDrucken = fields.NichtDrucken;
    object.layout.Duplizieren = fields.Duplizieren;
}

}  // namespace labrix::ui
