#pragma once

namespace labrix::variables {

// The separators that numbers of label contents are read and written with. They come from the
// program's settings rather than the machine, so a label prints the same everywhere; German is
// the default. Characters are code page 1252 bytes.
struct NumberLocale {
    char decimalSeparator = ',';
    char thousandsSeparator = '.';
};

}  // namespace labrix::variables
