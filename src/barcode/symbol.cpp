/*
 * Builds linear module patterns: bit characters map one to one onto modules, digit widths expand
 * into runs, and one text span can cover the whole pattern.
 */
#include "barcode/symbol.h"

namespace labrix::barcode {

void appendBits(std::vector<Module>& modules, std::string_view bits, Module bar) {
    for (const char bit : bits) modules.push_back(bit == '1' ? bar : Module::Space);
}

void appendWidths(std::vector<Module>& modules, std::string_view widths, Module bar) {
    bool isBar = true;
    for (const char width : widths) {
        // The widths "211" give bar, bar, space, bar.
        modules.insert(modules.end(), static_cast<std::size_t>(width - '0'),
                       isBar ? bar : Module::Space);
        isBar = !isBar;
    }
}

TextSpan spanOverAll(const Symbol& symbol, std::string text) {
    return TextSpan{std::move(text), 0, static_cast<int>(symbol.modules.size()), false};
}

}  // namespace labrix::barcode
