#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::barcode {

// One module (the narrowest element) of a linear symbol, by how its bar is drawn.
enum class Module : std::uint8_t {
    Space,
    Bar,       // the full bar height
    GuardBar,  // EAN/UPC guard and outer characters: reaches half-way into the text line
    HalfBar,   // POSTNET half bar: only the lower part of the bar height
    AddOnBar,  // EAN/UPC add-on: its text stands beside it on the far side from the main text
};

// Human-readable text centred over a run of modules. firstModule counts from the first module
// of the symbol and may be negative (a digit printed in the left quiet zone).
struct TextSpan {
    std::string text;  // code page 1252
    int firstModule = 0;
    int moduleCount = 0;
    bool besideAddOn = false;  // placed on the far side of the bars, over an add-on
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// What an encoder produces: the module pattern from the first bar to the last, its quiet zones
// and its human-readable text. Drawing is separate (layout.h).
struct Symbol {
    std::vector<Module> modules;
    std::vector<TextSpan> texts;
    int quietLeft = 10;
    int quietRight = 10;

    int totalModules() const { return quietLeft + static_cast<int>(modules.size()) + quietRight; }
};

// Appends a run of modules given as '1' (bar) and '0' (space) characters.
void appendBits(std::vector<Module>& modules, std::string_view bits, Module bar = Module::Bar);
// Appends elements given as digit widths in modules, alternately bar and space, starting with a
// bar.
void appendWidths(std::vector<Module>& modules, std::string_view widths, Module bar = Module::Bar);
// The whole text over the whole pattern: the common human-readable line.
TextSpan spanOverAll(const Symbol& symbol, std::string text);

}  // namespace labrix::barcode
