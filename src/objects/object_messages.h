#pragma once

#include <string_view>

namespace labrix::objects {

// Texts of the barcode and UCC/EAN-128 settings (code page 1252; "\n" breaks the line).
inline constexpr std::string_view kWrongCheckDigit =
    "Falsche Pr\xFC"
    "fziffer!";
inline constexpr std::string_view kWrongBarcodeLength = "Falsche Barcodel\xE4nge!";
// Followed by the pair number of the group dialog.
inline constexpr std::string_view kWrongContentLengthInRow =
    "Falsche Barcodel\xE4nge!\nIn Inhalt Zeile ";
// Followed by the pair number: data with letters under a group that takes digits only.
inline constexpr std::string_view kDigitsOnlyInRow = "Nur Ziffern erlaubt!\nIn Inhalt Zeile ";
inline constexpr std::string_view kAddOnNeedsTwoDigits = "ADD-ON Text mu\xDF 2 Stellen betragen!";
inline constexpr std::string_view kAddOnNeedsFiveDigits = "ADD-ON Text mu\xDF 5 Stellen betragen!";
inline constexpr std::string_view kGroupNotSupported = "Gruppe wird noch nicht \nunterst\xFCtzt!";
inline constexpr std::string_view kNoGroupChosen = "Es wurde noch keine \nGruppe ausgew\xE4hlt!";

}  // namespace labrix::objects
