/*
 * Each overload hands the visitor a name and a const reference to one field, and nested records
 * are flattened by passing the same visitor on, so a visitor sees one flat list per record. The
 * visitor must accept every field type that appears, numbers, character fields and spans of link
 * slots alike, which in practice means a generic callable. Texts and barcodes share the source and
 * counter group through visitContentSource, and all three string records share
 * visitFrameAlignment, so a change to either helper shows in every record that uses it.
 */
#pragma once

// The named fields of every stored record, in stored order, as (name, field) pairs handed to a
// visitor. Padding and unnamed reserved bytes are left out; named Reserve fields are kept. One
// list per record, so every output of records (the JSON dump) names fields the same way.

#include <span>

#include "document/records.h"
#include "format/sheet_format.h"

namespace labrix::document {

// Names are the Windows LOGFONTA member names; lfFaceName goes to the visitor as one field.
template <typename Visit>
void visitFields(const document::LOGFONTA& r, Visit&& v) {
    v("lfHeight", r.lfHeight);
    v("lfWidth", r.lfWidth);
    v("lfEscapement", r.lfEscapement);
    v("lfOrientation", r.lfOrientation);
    v("lfWeight", r.lfWeight);
    v("lfItalic", r.lfItalic);
    v("lfUnderline", r.lfUnderline);
    v("lfStrikeOut", r.lfStrikeOut);
    v("lfCharSet", r.lfCharSet);
    v("lfOutPrecision", r.lfOutPrecision);
    v("lfClipPrecision", r.lfClipPrecision);
    v("lfQuality", r.lfQuality);
    v("lfPitchAndFamily", r.lfPitchAndFamily);
    v("lfFaceName", r.lfFaceName);
}

// The LOGFONTA fields sit beside FontTyp, not in an object of their own.
template <typename Visit>
void visitFields(const document::SCHRIFTDATEN& r, Visit&& v) {
    v("FontTyp", r.FontTyp);
    // Passing the same visitor on puts the font fields straight after FontTyp, with no prefix or
    // nesting.
    visitFields(r.LogFont, v);
}

template <typename Visit>
void visitFields(const document::VERKNUEPFUNG& r, Visit&& v) {
    // Art holds the kind letter and Nummer the index of the linked object; the removal code
    // matches slots on these two alone.
    v("Art", r.Art);
    v("Nummer", r.Nummer);
    v("Von", r.Von);
    v("Anzahl", r.Anzahl);
}

// The stored link slots 1..11; slot 0 exists in memory only.
template <typename Strings>
std::span<const document::VERKNUEPFUNG> storedLinks(const Strings& strings) {
    // The span takes its extent from the array, and subspan(1) drops slot 0, so the visitor sees
    // one slot fewer than the array holds.
    return std::span<const document::VERKNUEPFUNG>(strings.Verknuepfungen).subspan(1);
}

// Source and counter settings, laid out alike in texts and barcodes.
template <typename Layout, typename Visit>
void visitContentSource(const Layout& r, Visit&& v) {
    // Daten is the source kind; the removal code reads it to see whether the link slots name other
    // objects.
    v("Daten", r.Daten);
    v("Datum", r.Datum);
    v("NichtDrucken", r.NichtDrucken);
    v("AddTage", r.AddTage);
    v("Duplizieren", r.Duplizieren);
    v("ZaehlLaenge", r.ZaehlLaenge);
    v("AbZeichen", r.AbZeichen);
    v("Schritt", r.Schritt);
    v("AendernAlle", r.AendernAlle);
    v("Farbe", r.Farbe);
}

// Alignment in a format frame, shared by the string records of texts, barcodes and graphics.
template <typename Strings, typename Visit>
void visitFrameAlignment(const Strings& r, Visit&& v) {
    // Only the nested Ausrichten member is reported, under the outer name.
    v("Ausrichten", r.Ausrichten.Ausrichten);
    v("RahmenNr", r.RahmenNr);
    v("RahmenArt", r.RahmenArt);
}

// The order of the calls is the output order: a field added to the record needs its line here at
// the matching place, or the dump leaves it out.
template <typename Visit>
void visitFields(const document::TEXTZEILE& r, Visit&& v) {
    v("Reihenfolge", r.Reihenfolge);
    v("Unterstrichen", r.Unterstrichen);
    v("Durchgestrichen", r.Durchgestrichen);
    v("Fett", r.Fett);
    v("Kursiv", r.Kursiv);
    v("ManuellerSchnitt", r.ManuellerSchnitt);
    v("ManuellBold", r.ManuellBold);
    v("SchriftSchnitt", r.SchriftSchnitt);
    v("TextBreite", r.TextBreite);
    v("TextHoehe", r.TextHoehe);
    v("SchriftGroesse", r.SchriftGroesse);
    v("Breite", r.Breite);
    v("Abstand", r.Abstand);
    v("Zeilen", r.Zeilen);
    v("Zeilenabstand", r.Zeilenabstand);
    v("TextLaenge", r.TextLaenge);
    v("LaengsteZeile", r.LaengsteZeile);
    v("XPos", r.XPos);
    v("YPos", r.YPos);
    v("Drehrichtung", r.Drehrichtung);
    v("Reserve92", r.Reserve92);
    v("Feldwert", r.Feldwert);
    v("Global", r.Global);
    v("Reserve112", r.Reserve112);
    // In texts this group lies between Reserve112 and Reserve164; in barcodes it lies between
    // Reserve100 and Hintergrund.
    visitContentSource(r, v);
    v("Reserve164", r.Reserve164);
    v("Reserve169", r.Reserve169);
}

template <typename Visit>
void visitFields(const document::TEXTZEICHEN& r, Visit&& v) {
    v("Bezeichnung", r.Bezeichnung);
    v("Schrift", r.Schrift);
    v("GlobalName", r.GlobalName);
    v("Text", r.Text);
    v("Datenfeld", r.Datenfeld);
    // Links reach the visitor as a span of VERKNUEPFUNG, which it can walk by calling visitFields
    // on each slot.
    v("Verknuepfungen", storedLinks(r));
    visitFrameAlignment(r, v);
    // Only the text list has frame distances and FormatString after the alignment.
    v("RahmenAbstandX", r.RahmenAbstandX);
    v("RahmenAbstandY", r.RahmenAbstandY);
    v("FormatString", r.FormatString);
}

template <typename Visit>
void visitFields(const document::BARZEILE& r, Visit&& v) {
    v("Reihenfolge", r.Reihenfolge);
    v("SchriftGroesse", r.SchriftGroesse);
    v("SchriftBreite", r.SchriftBreite);
    v("SchriftAusrichtung", r.SchriftAusrichtung);
    v("Darstellung", r.Darstellung);
    v("BarHoehe", r.BarHoehe);
    v("BarBreite", r.BarBreite);
    v("Abstand", r.Abstand);
    v("DatenLaenge", r.DatenLaenge);
    v("XPos", r.XPos);
    v("YPos", r.YPos);
    v("Pruefziffer", r.Pruefziffer);
    v("BarVerhLeerfeld", r.BarVerhLeerfeld);
    v("BarVerhBalken", r.BarVerhBalken);
    v("Klarschrift", r.Klarschrift);
    v("Drehrichtung", r.Drehrichtung);
    v("DarstellungKopie", r.DarstellungKopie);
    v("Reserve92", r.Reserve92);
    // Unlike in texts, there is no Feldwert between Reserve92 and Global.
    v("Global", r.Global);
    v("Reserve100", r.Reserve100);
    visitContentSource(r, v);
    v("Hintergrund", r.Hintergrund);
    v("BarTyp", r.BarTyp);
}

template <typename Visit>
void visitFields(const document::BARZEICHEN& r, Visit&& v) {
    v("Bezeichnung", r.Bezeichnung);
    v("GlobalName", r.GlobalName);
    // GlobalName comes before Schrift here but after it in TEXTZEICHEN; each list follows its own
    // record, so the two must not be made alike.
    v("Schrift", r.Schrift);
    v("Name", r.Name);
    v("BarcodeDaten", r.BarcodeDaten);
    v("Datenfeld", r.Datenfeld);
    v("Verknuepfungen", storedLinks(r));
    // Reserve216 lies between the links and the frame alignment.
    v("Reserve216", r.Reserve216);
    visitFrameAlignment(r, v);
}

template <typename Visit>
void visitFields(const document::GRAFIKZEILE& r, Visit&& v) {
    v("Reihenfolge", r.Reihenfolge);
    v("PixelHoehe", r.PixelHoehe);
    v("PixelBreite", r.PixelBreite);
    v("Hoehe", r.Hoehe);
    v("Breite", r.Breite);
    v("Metafile", r.Metafile);
    v("Textlaenge", r.Textlaenge);
    v("XPos", r.XPos);
    v("YPos", r.YPos);
    v("Drehrichtung", r.Drehrichtung);
    // Graphics have only Daten, Duplizieren and NichtDrucken of the source fields, so they do not
    // use visitContentSource.
    v("Daten", r.Daten);
    v("Duplizieren", r.Duplizieren);
    v("NichtDrucken", r.NichtDrucken);
    v("Reserve96", r.Reserve96);
}

template <typename Visit>
void visitFields(const document::GRAFIKZEICHEN& r, Visit&& v) {
    // A label file stores only the lengths of these two strings, as GraphicObject notes.
    v("Reserve0", r.Reserve0);
    v("Dateiname", r.Dateiname);
    visitFrameAlignment(r, v);
}

// Shapes and format frames (FORMATZEICHEN is the same record).
template <typename Visit>
void visitFields(const document::OBJEKTZEICHEN& r, Visit&& v) {
    // This one list names the fields of both shapes and format frames.
    v("Reserve0", r.Reserve0);
    v("Typ", r.Typ);
    v("Strichstaerke", r.Strichstaerke);
    v("Gefuellt", r.Gefuellt);
    v("InnenFarbe", r.InnenFarbe);
    v("RandFarbe", r.RandFarbe);
    v("Fuellmuster", r.Fuellmuster);
    v("Hoehe", r.Hoehe);
    v("Breite", r.Breite);
    v("Duplizieren", r.Duplizieren);
    v("NichtDrucken", r.NichtDrucken);
    v("XPos", r.XPos);
    v("YPos", r.YPos);
    v("Drehrichtung", r.Drehrichtung);
}

// Every field but the run-time printer handle DruckerDevMode.
template <typename Visit>
void visitFields(const format::SheetFormat& r, Visit&& v) {
    // The first 42 fields are 14 triples of a value with its Min and Max, each reported as its own
    // field; the last eight stand alone.
    v("EtikettBreite", r.EtikettBreite);
    v("EtikettBreiteMin", r.EtikettBreiteMin);
    v("EtikettBreiteMax", r.EtikettBreiteMax);
    v("EtikettHoehe", r.EtikettHoehe);
    v("EtikettHoeheMin", r.EtikettHoeheMin);
    v("EtikettHoeheMax", r.EtikettHoeheMax);
    v("EtikettRundung", r.EtikettRundung);
    v("EtikettRundungMin", r.EtikettRundungMin);
    v("EtikettRundungMax", r.EtikettRundungMax);
    v("AnzahlEtikettenNeben", r.AnzahlEtikettenNeben);
    v("AnzahlEtikettenNebenMin", r.AnzahlEtikettenNebenMin);
    v("AnzahlEtikettenNebenMax", r.AnzahlEtikettenNebenMax);
    v("AnzahlEtikettenUeber", r.AnzahlEtikettenUeber);
    v("AnzahlEtikettenUeberMin", r.AnzahlEtikettenUeberMin);
    v("AnzahlEtikettenUeberMax", r.AnzahlEtikettenUeberMax);
    v("EtikettAbstandRechts", r.EtikettAbstandRechts);
    v("EtikettAbstandRechtsMin", r.EtikettAbstandRechtsMin);
    v("EtikettAbstandRechtsMax", r.EtikettAbstandRechtsMax);
    v("EtikettAbstandLinks", r.EtikettAbstandLinks);
    v("EtikettAbstandLinksMin", r.EtikettAbstandLinksMin);
    v("EtikettAbstandLinksMax", r.EtikettAbstandLinksMax);
    v("EtikettAbstandOben", r.EtikettAbstandOben);
    v("EtikettAbstandObenMin", r.EtikettAbstandObenMin);
    v("EtikettAbstandObenMax", r.EtikettAbstandObenMax);
    v("SeitenBreite", r.SeitenBreite);
    v("SeitenBreiteMin", r.SeitenBreiteMin);
    v("SeitenBreiteMax", r.SeitenBreiteMax);
    v("SeitenHoehe", r.SeitenHoehe);
    v("SeitenHoeheMin", r.SeitenHoeheMin);
    v("SeitenHoeheMax", r.SeitenHoeheMax);
    v("AbstandSeiteOben", r.AbstandSeiteOben);
    v("AbstandSeiteObenMin", r.AbstandSeiteObenMin);
    v("AbstandSeiteObenMax", r.AbstandSeiteObenMax);
    v("AbstandSeiteUnten", r.AbstandSeiteUnten);
    v("AbstandSeiteUntenMin", r.AbstandSeiteUntenMin);
    v("AbstandSeiteUntenMax", r.AbstandSeiteUntenMax);
    v("AbstandSeiteLinks", r.AbstandSeiteLinks);
    v("AbstandSeiteLinksMin", r.AbstandSeiteLinksMin);
    v("AbstandSeiteLinksMax", r.AbstandSeiteLinksMax);
    v("AbstandSeiteRechts", r.AbstandSeiteRechts);
    v("AbstandSeiteRechtsMin", r.AbstandSeiteRechtsMin);
    v("AbstandSeiteRechtsMax", r.AbstandSeiteRechtsMax);
    v("Seitengroesse", r.Seitengroesse);
    v("EtikettEinstellung", r.EtikettEinstellung);
    v("Ausrichtung", r.Ausrichtung);
    v("FormatName", r.FormatName);
    v("Anmerkungen", r.Anmerkungen);
    v("DruckerName", r.DruckerName);
    v("DruckerTreiber", r.DruckerTreiber);
    v("DruckerPort", r.DruckerPort);
}

}  // namespace labrix::document
