#pragma once

// The object records of a label. The layout records are stored byte for byte in label files,
// clipboard blocks and undo steps: little-endian, packed to 4 bytes, every reserved field and
// padding byte kept as read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/object_kind.h"

namespace labrix::document {

#pragma pack(push, 4)

// Reference to one object: its kind and 1-based index within the kind.
struct ObjectRef {
    ObjectKind kind = ObjectKind::Text;
    std::uint8_t padding1[3] = {};
    std::int32_t index = 0;

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.kind == b.kind && a.index == b.index;
    }
};

// The Windows LOGFONTA structure.
struct LOGFONTA {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

// The font of a text or barcode object.
struct SCHRIFTDATEN {
    std::int32_t FontTyp = 0;  // bit 0 raster, bit 1 device, bit 2 TrueType
    LOGFONTA LogFont;
};

// One link of a text or barcode to another text or barcode.
struct VERKNUEPFUNG {
    char Art = 0;  // 'T', 'B' or 0 = slot empty
    std::uint8_t padding1[3] = {};
    std::int32_t Nummer = 0;
    std::int32_t Von = 0;
    std::int32_t Anzahl = 0;
};

struct TEXTZEILE {
    std::int32_t Reihenfolge = 0;
    std::uint8_t Unterstrichen = 0;
    std::uint8_t Durchgestrichen = 0;
    std::uint8_t Fett = 0;
    std::uint8_t Kursiv = 0;
    std::uint8_t ManuellerSchnitt = 0;
    std::uint8_t padding9[3] = {};
    std::int32_t ManuellBold = 0;
    std::int32_t SchriftSchnitt = 0;
    double TextBreite = 0.0;
    double TextHoehe = 0.0;
    double SchriftGroesse = 0.0;
    double Breite = 0.0;
    std::int32_t Abstand = 0;
    std::int32_t Zeilen = 0;
    std::int32_t Zeilenabstand = 0;
    std::int32_t TextLaenge = 0;
    std::int32_t LaengsteZeile = 0;
    double XPos = 0.0;
    double YPos = 0.0;
    std::int32_t Drehrichtung = 0;
    std::uint8_t Reserve92[12] = {};
    std::int32_t Feldwert = 0;
    std::int32_t Global = 0;
    std::uint8_t Reserve112[12] = {};
    std::int32_t Daten = 0;
    std::int32_t Datum = 0;
    std::int32_t NichtDrucken = 0;
    std::int32_t AddTage = 0;
    std::int32_t Duplizieren = 0;
    std::int32_t ZaehlLaenge = 0;
    std::int32_t AbZeichen = 0;
    std::int32_t Schritt = 0;
    std::int32_t AendernAlle = 0;
    std::int32_t Farbe = 0;
    std::int32_t Reserve164 = 0;
    std::uint8_t padding168 = 0;
    std::uint8_t Reserve169 = 0;
    std::uint8_t padding170[2] = {};
};

struct BARZEILE {
    std::int32_t Reihenfolge = 0;
    double SchriftGroesse = 0.0;
    double SchriftBreite = 0.0;
    std::int32_t SchriftAusrichtung = 0;
    std::int32_t Darstellung = 0;
    double BarHoehe = 0.0;
    double BarBreite = 0.0;
    std::int32_t Abstand = 0;
    std::int32_t DatenLaenge = 0;
    double XPos = 0.0;
    double YPos = 0.0;
    std::int32_t Pruefziffer = 0;
    std::int32_t BarVerhLeerfeld = 0;
    std::int32_t BarVerhBalken = 0;
    std::int32_t Klarschrift = 0;
    std::int32_t Drehrichtung = 0;
    std::int32_t DarstellungKopie = 0;
    std::int32_t Reserve92 = 0;
    std::int32_t Global = 0;
    std::uint8_t Reserve100[16] = {};
    std::int32_t Daten = 0;
    std::int32_t Datum = 0;
    std::int32_t NichtDrucken = 0;
    std::int32_t AddTage = 0;
    std::int32_t Duplizieren = 0;
    std::int32_t ZaehlLaenge = 0;
    std::int32_t AbZeichen = 0;
    std::int32_t Schritt = 0;
    std::int32_t AendernAlle = 0;
    std::int32_t Farbe = 0;
    std::int32_t Hintergrund = 0;
    std::int32_t BarTyp = 0;
};

struct GRAFIKZEILE {
    std::int32_t Reihenfolge = 0;
    std::uint32_t Bildreferenz = 0;  // a run-time reference; the stored value has no meaning
    double PixelHoehe = 0.0;
    double PixelBreite = 0.0;
    double Hoehe = 0.0;
    double Breite = 0.0;
    std::int32_t Metafile = 0;
    std::int32_t Textlaenge = 0;
    double XPos = 0.0;
    double YPos = 0.0;
    std::int32_t Drehrichtung = 0;
    std::uint8_t Reserve68[8] = {};
    std::int32_t Daten = 0;
    std::uint8_t Reserve80[8] = {};
    std::int32_t Duplizieren = 0;
    std::int32_t NichtDrucken = 0;
    std::int32_t Reserve96 = 0;
};

// Shapes and format frames share one layout.
struct OBJEKTZEICHEN {
    std::int32_t Reserve0 = 0;
    std::int32_t Typ = 0;  // 0 "Rahmen", 1 "Linie", 2 "Oval"
    double Strichstaerke = 0.0;
    std::uint8_t Gefuellt = 0;
    std::uint8_t padding17[3] = {};
    std::int32_t InnenFarbe = 0;
    std::int32_t RandFarbe = 0;
    std::int32_t Fuellmuster = 0;
    double Hoehe = 0.0;
    double Breite = 0.0;
    std::int32_t Duplizieren = 0;
    std::int32_t NichtDrucken = 0;
    double XPos = 0.0;
    double YPos = 0.0;
    std::int32_t Drehrichtung = 0;
    std::uint8_t Reserve76[32] = {};
};
using FORMATZEICHEN = OBJEKTZEICHEN;

// "Ausrichten" and the two padding bytes stored with it.
struct AlignmentBlock {
    std::uint8_t Ausrichten = 0;
    std::uint8_t padding[2] = {};
};

#pragma pack(pop)

static_assert(sizeof(ObjectRef) == 8 && offsetof(ObjectRef, padding1) == 1 &&
              offsetof(ObjectRef, index) == 4);
static_assert(sizeof(LOGFONTA) == 60 && offsetof(LOGFONTA, lfItalic) == 20 &&
              offsetof(LOGFONTA, lfFaceName) == 28);
static_assert(sizeof(SCHRIFTDATEN) == 64 && offsetof(SCHRIFTDATEN, LogFont) == 4);
static_assert(sizeof(VERKNUEPFUNG) == 16 && offsetof(VERKNUEPFUNG, Nummer) == 4 &&
              offsetof(VERKNUEPFUNG, Anzahl) == 12);
static_assert(sizeof(AlignmentBlock) == 3);

static_assert(sizeof(TEXTZEILE) == 172);
static_assert(offsetof(TEXTZEILE, ManuellBold) == 12 && offsetof(TEXTZEILE, TextBreite) == 20 &&
              offsetof(TEXTZEILE, SchriftGroesse) == 36 && offsetof(TEXTZEILE, Abstand) == 52 &&
              offsetof(TEXTZEILE, LaengsteZeile) == 68 && offsetof(TEXTZEILE, XPos) == 72 &&
              offsetof(TEXTZEILE, Drehrichtung) == 88 && offsetof(TEXTZEILE, Feldwert) == 104 &&
              offsetof(TEXTZEILE, Daten) == 124 && offsetof(TEXTZEILE, Duplizieren) == 140 &&
              offsetof(TEXTZEILE, Farbe) == 160 && offsetof(TEXTZEILE, Reserve169) == 169);

static_assert(sizeof(BARZEILE) == 164);
static_assert(offsetof(BARZEILE, SchriftGroesse) == 4 && offsetof(BARZEILE, SchriftAusrichtung) == 20 &&
              offsetof(BARZEILE, BarHoehe) == 28 && offsetof(BARZEILE, DatenLaenge) == 48 &&
              offsetof(BARZEILE, XPos) == 52 && offsetof(BARZEILE, Pruefziffer) == 68 &&
              offsetof(BARZEILE, Klarschrift) == 80 && offsetof(BARZEILE, Global) == 96 &&
              offsetof(BARZEILE, Daten) == 116 && offsetof(BARZEILE, Duplizieren) == 132 &&
              offsetof(BARZEILE, Farbe) == 152 && offsetof(BARZEILE, BarTyp) == 160);

static_assert(sizeof(GRAFIKZEILE) == 100);
static_assert(offsetof(GRAFIKZEILE, PixelHoehe) == 8 && offsetof(GRAFIKZEILE, Metafile) == 40 &&
              offsetof(GRAFIKZEILE, XPos) == 48 && offsetof(GRAFIKZEILE, Drehrichtung) == 64 &&
              offsetof(GRAFIKZEILE, Daten) == 76 && offsetof(GRAFIKZEILE, Duplizieren) == 88 &&
              offsetof(GRAFIKZEILE, Reserve96) == 96);

static_assert(sizeof(OBJEKTZEICHEN) == 108);
static_assert(offsetof(OBJEKTZEICHEN, Strichstaerke) == 8 && offsetof(OBJEKTZEICHEN, Gefuellt) == 16 &&
              offsetof(OBJEKTZEICHEN, InnenFarbe) == 20 && offsetof(OBJEKTZEICHEN, Hoehe) == 32 &&
              offsetof(OBJEKTZEICHEN, Duplizieren) == 48 && offsetof(OBJEKTZEICHEN, XPos) == 56 &&
              offsetof(OBJEKTZEICHEN, Drehrichtung) == 72 && offsetof(OBJEKTZEICHEN, Reserve76) == 76);

// Link slots 1..11 of a text or barcode; slot 0 exists in memory only and stays empty.
inline constexpr int kLinkSlots = 12;
inline constexpr int kCopyGridSlots = 10;  // slots 1..10: the "Kopieren" grid
inline constexpr int kConnectSlot = 11;    // slot 11: "Verbinden mit"

// Strings, font and links of a text object (in memory; stored as parts of record T).
struct TEXTZEICHEN {
    std::string Bezeichnung;
    SCHRIFTDATEN Schrift;
    std::string GlobalName;
    std::string Text;  // lines separated by CR LF
    std::string Datenfeld;
    VERKNUEPFUNG Verknuepfungen[kLinkSlots] = {};
    AlignmentBlock Ausrichten;
    std::int32_t RahmenNr = 0;
    std::int32_t RahmenArt = 0;
    double RahmenAbstandX = -100000.0;  // -100000.0 = not yet placed in the frame
    double RahmenAbstandY = -100000.0;
    std::string FormatString;
};

struct BARZEICHEN {
    std::string Bezeichnung;
    std::string GlobalName;
    SCHRIFTDATEN Schrift;
    std::string Name;
    std::string BarcodeDaten;  // main data followed directly by the add-on
    std::string Datenfeld;
    VERKNUEPFUNG Verknuepfungen[kLinkSlots] = {};
    std::int32_t Reserve216 = 0;
    AlignmentBlock Ausrichten;
    std::int32_t RahmenNr = 0;
    std::int32_t RahmenArt = 0;
    std::uint8_t Reserve232[16] = {};
};

struct GRAFIKZEICHEN {
    std::string Reserve0;
    std::string Dateiname;
    AlignmentBlock Ausrichten;
    std::int32_t RahmenNr = 0;
    std::int32_t RahmenArt = 0;
    std::uint8_t Reserve20[16] = {};
};

}  // namespace labrix::document
