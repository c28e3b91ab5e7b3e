#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::objects {

// The style list of the text settings for one face: the style names the font system reports
// for it, each once in reported order ("Standard" when it reports none), completed so that the
// usual styles can be chosen: after a first style containing "Fett" only "Fett-Kursiv" is
// added (up to 2 items); otherwise "Kursiv", "Fett" and "Fett-Kursiv" up to 2, 3 and 4 items.
std::vector<std::string> fontStyleList(std::span<const std::string> reported);

// What a chosen style name stands for in a text's `Fett`, `Kursiv` and `ManuellerSchnitt`.
struct FontStyleFlags {
    bool bold = false;    // the name contains "Fett" or "Bold"
    bool italic = false;  // "Kursiv" or "Italic"
    bool manual = false;  // "Manuell": the weight is `ManuellBold`
    friend bool operator==(const FontStyleFlags&, const FontStyleFlags&) = default;
};
FontStyleFlags fontStyleFlags(std::string_view styleName);

// The weight the style sample of the settings is drawn with: `ManuellBold` when it is not 0,
// else 700 for a bold style and 400 for another.
std::int32_t sampleWeight(std::int32_t manuellBold, bool bold);

}  // namespace labrix::objects
