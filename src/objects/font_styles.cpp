/*
 * Builds the style list of a face, and maps a chosen style name to its bold, italic and manual
 * flags and the weight of the sample.
 */
#include "objects/font_styles.h"

#include <algorithm>

namespace labrix::objects {

namespace {

void addBelow(std::vector<std::string>& styles, std::size_t count, std::string_view style) {
    // Appends only while the list is shorter than count, so a face reporting four or more styles
    // gets nothing added.
    if (styles.size() < count) styles.emplace_back(style);
}

}  // namespace

std::vector<std::string> fontStyleList(std::span<const std::string> reported) {
    std::vector<std::string> styles;
    for (const std::string& style : reported)
        if (std::find(styles.begin(), styles.end(), style) == styles.end()) styles.push_back(style);
    // Guarantees a first element for front(). No reported styles give Standard, Kursiv, Fett and
    // Fett-Kursiv; {"Fett"} gives Fett and Fett-Kursiv.
    if (styles.empty()) styles.emplace_back("Standard");
    if (styles.front().find("Fett") != std::string::npos) {
        addBelow(styles, 2, "Fett-Kursiv");
    } else {
        addBelow(styles, 2, "Kursiv");
        addBelow(styles, 3, "Fett");
        addBelow(styles, 4, "Fett-Kursiv");
    }
    return styles;
}

FontStyleFlags fontStyleFlags(std::string_view styleName) {
    const auto has = [styleName](std::string_view part) {
        return styleName.find(part) != std::string_view::npos;
    };
    // Matching is by substring, so "Fett-Kursiv" sets both bold and italic.
    return {.bold = has("Fett") || has("Bold"),
            .italic = has("Kursiv") || has("Italic"),
            .manual = has("Manuell")};
}

std::int32_t sampleWeight(std::int32_t manuellBold, bool bold) {
    // A manual weight wins even when the style is not bold.
    if (manuellBold != 0) return manuellBold;
    return bold ? 700 : 400;
}

}  // namespace labrix::objects
