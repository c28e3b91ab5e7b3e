#pragma once

#include <optional>
#include <string_view>

#include "barcode/symbol.h"

namespace labrix::barcode {

// One pure function per symbology: data (code page 1252 bytes) -> module pattern, quiet zones
// and human-readable text, or nothing when the symbology cannot encode the data.

// EAN-13, EAN-8 and UPC-A take their digits with the check digit (verified) or without it
// (appended).
std::optional<Symbol> encodeEan13(std::string_view data);
std::optional<Symbol> encodeEan8(std::string_view data);
std::optional<Symbol> encodeUpcA(std::string_view data);
// Number system 0 or 1, six digits and the check digit of the expanded UPC-A number (verified
// when given, appended when not).
std::optional<Symbol> encodeUpcE(std::string_view data);
// The 2- or 5-digit EAN/UPC add-on on its own; withAddOn places it after a main symbol.
std::optional<Symbol> encodeEanAddOn(std::string_view digits);
Symbol withAddOn(Symbol main, const Symbol& addOn, int gapModules);

// Start and stop characters A to D given by the data, or A added on both ends when it has none.
std::optional<Symbol> encodeCodabar(std::string_view data);
std::optional<Symbol> encodeCode39(std::string_view data, bool withCheckCharacter);
std::optional<Symbol> encodeIndustrial2of5(std::string_view data);
// An odd number of digits gets a leading zero, as the symbology pairs them.
std::optional<Symbol> encodeInterleaved2of5(std::string_view data);
// Full ASCII, with the two check characters C and K.
std::optional<Symbol> encodeCode93(std::string_view data);
// ZIP (5 digits), ZIP+4 (9) or delivery point (11), with the check digit appended.
std::optional<Symbol> encodePostnet(std::string_view data);

enum class CodeSet { A, B, C };
// The bytes 0xE3, 0xE4 and 0xE5 in the data ask for code set C, B and A from there on (one
// written twice is that character); a character the current set cannot hold switches to one
// that can. caption, when not empty, is
// the human-readable text instead of the data.
std::optional<Symbol> encodeCode128(std::string_view data, CodeSet start, std::string_view caption);
// GS1-128: FNC1 after the start character, the separator byte 0xE6 encoded as FNC1, and
// parentheses around application identifiers kept out of the bars (they stay in the text).
std::optional<Symbol> encodeGs1_128(std::string_view data, CodeSet start, std::string_view caption);

}  // namespace labrix::barcode
