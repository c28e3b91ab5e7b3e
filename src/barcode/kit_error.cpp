/*
 * Maps each KitError to the message the settings dialog shows, as code page 1252 text.
 */
#include "barcode/kit_error.h"

namespace labrix::barcode {

std::string_view kitErrorText(KitError error) {
    switch (error) {
        case KitError::None: return {};
        case KitError::NotEncodable: return "Die Daten passen nicht zu diesem Barcodetyp!";
        case KitError::BadCharacter:
            return "Die Daten enthalten ein Zeichen, das dieser Barcodetyp nicht darstellen kann!";
        case KitError::BadCheckDigit:
            // The literal is split because a hex escape takes every following hex digit, and "f"
            // would join \xFC. The same holds for "e" after \xDF below.
            return "Falsche Pr\xFC"
                   "fziffer!";
        case KitError::TooLong: return "Die Daten sind f\xFCr diesen Barcodetyp zu lang!";
        case KitError::BadGs1Data:
            return "Fehlerhafte Datengruppe: Datenbezeichner oder Inhalt passen nicht!";
        case KitError::BadOption:
            return "Die gew\xE4hlte Symbolgr\xF6\xDF"
                   "e kann diese Daten nicht aufnehmen!";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace labrix::barcode
