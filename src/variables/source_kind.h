#pragma once

#include <cstdint>

namespace labrix::variables {

// Where the content of a text or barcode comes from (`Daten` of TEXTZEILE and BARZEILE), in the
// order of the radio group "Daten".
enum SourceKind : std::int32_t {
    kSourceStatic = 0,    // "Statisch"
    kSourceCounter = 1,   // "Increment"
    kSourceUser = 2,      // "Benutzer"
    kSourceDatabase = 3,  // "Datenbank"
    kSourceCopy = 4,      // "Kopieren"
    kSourceDate = 5,      // "Datum"
    kSourceLink = 6,      // "Verbinden mit"
    kSourceGlobal = 7,    // "Globale Variable"
};

}  // namespace labrix::variables
