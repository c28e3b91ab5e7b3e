#pragma once

#include <string>
#include <vector>

namespace labrix::objects {

// What the barcode settings offer for a two-dimensional type beyond its data (see
// barcode::SymbolOptions): the items of the error-correction list and of the size list, item n
// standing for the stored value n and item 0 for the symbology's own choice ("Automatisch"), and
// whether the rectangular shape can be asked for. Texts are code page 1252. Types without a
// choice have empty lists.
struct SymbolOptionChoices {
    std::vector<std::string> errorCorrection;
    std::vector<std::string> sizes;
    bool rectangular = false;
    friend bool operator==(const SymbolOptionChoices&, const SymbolOptionChoices&) = default;
};

SymbolOptionChoices symbolOptionChoices(int typeIndex);

}  // namespace labrix::objects
