#pragma once

#include "format/sheet_format.h"

namespace labrix::format {

// The numeric inputs of the format dialog, named after the field each one edits. None stands
// for the focus being on anything else.
enum class FormatInput {
    None,
    EtikettBreite,
    EtikettHoehe,
    EtikettRundung,
    AnzahlEtikettenNeben,
    AnzahlEtikettenUeber,
    EtikettAbstandRechts,
    EtikettAbstandLinks,
    EtikettAbstandOben,
    SeitenBreite,
    SeitenHoehe,
    AbstandSeiteOben,
    AbstandSeiteUnten,
    AbstandSeiteLinks,
    AbstandSeiteRechts,
};

inline constexpr FormatInput kAllFormatInputs[] = {
    FormatInput::EtikettBreite,        FormatInput::EtikettHoehe,
    FormatInput::EtikettRundung,       FormatInput::AnzahlEtikettenNeben,
    FormatInput::AnzahlEtikettenUeber, FormatInput::EtikettAbstandRechts,
    FormatInput::EtikettAbstandLinks,  FormatInput::EtikettAbstandOben,
    FormatInput::SeitenBreite,         FormatInput::SeitenHoehe,
    FormatInput::AbstandSeiteOben,     FormatInput::AbstandSeiteUnten,
    FormatInput::AbstandSeiteLinks,    FormatInput::AbstandSeiteRechts,
};

struct InputLimits {
    double min = 0.0;
    double max = 0.0;
};

// The value an input shows; counts as whole numbers. None gives 0.
double inputValue(const SheetFormat& format, FormatInput input);

// Stores what the user entered; counts are rounded to whole numbers. None changes nothing.
void setInputValue(SheetFormat& format, FormatInput input, double value);

// The limits the dialog gives an input: the record's Min and Max, except that the label width
// and height may go up to 99999, the rounding down to 0 and the two counts from 1 to 999.
InputLimits dialogLimits(const SheetFormat& format, FormatInput input);

// The range an input offers while it shows the record: its dialog limits, widened to hold the
// value the record has, so that a value outside them (a paper larger than the page limit, an
// old file) is shown as it is rather than cut.
InputLimits shownLimits(const SheetFormat& format, FormatInput input);

// Writes the limits the dialog used back into the record, as the dialog does when it stores a
// record. The lower limits of the rounding and of the counts are never written.
void storeDialogLimits(SheetFormat& format);

// Moves every input that lies outside its dialog limits onto the nearest limit, as done
// before the dialog opens for a new label.
void clampToDialogLimits(SheetFormat& format);

}  // namespace labrix::format
