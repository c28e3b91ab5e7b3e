#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace labrix::objects {

// One record of the UCC/EAN-128 group table.
struct AiGroup {
    std::int32_t Ai = 0;       // the identifier as a number (00 is 0, 01 is 1)
    std::int32_t Laenge = 0;   // exact length when fixed, else the maximum; the check digit counts
    std::uint8_t Fest = 0;     // 1 fixed length, 0 variable length
    std::int32_t Gewicht = 0;  // check-digit weight over "0" + data; 0 for no check digit

    bool isFixed() const { return Fest != 0; }
    friend bool operator==(const AiGroup&, const AiGroup&) = default;
};

// The 116 records in their lookup order (some identifiers repeat with equal records).
std::span<const AiGroup> aiGroupTable();

// The record of an identifier text, or none. Only texts shorter than 7 characters are looked up;
// a leading "0" (not the whole text) is dropped and the next three characters kept ("01  " and
// "00" are looked up as "1  " and "0"); the characters before the first space must be a
// decimal number, which is compared with `Ai` in table order.
std::optional<AiGroup> findAiGroup(std::string_view text);

// Whether the group's data is digits only (GS1 format N): every fixed-length group of the table
// and the variable quantities and codes 30, 37, 8005, 8006, 8018 and 8100 to 8102. The others
// (batch, serial, references, internal groups …) take letters too.
bool takesDigitsOnly(const AiGroup& group);

// The identifier as written between parentheses: at least two digits ("00", "01", "3100").
std::string formatAi(std::int32_t ai);

}  // namespace labrix::objects
