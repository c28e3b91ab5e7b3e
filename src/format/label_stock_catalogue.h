#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "format/label_stock.h"

namespace labrix::format {

// The label stock a user can pick their sheet from, by maker and by the code on its box.
class LabelStockCatalogue {
public:
    LabelStockCatalogue() = default;
    // Kept sorted by maker, then code (letters without regard to case).
    explicit LabelStockCatalogue(std::vector<LabelStock> products);

    const std::vector<LabelStock>& products() const { return products_; }
    bool empty() const { return products_.empty(); }

    // The makers, sorted, each once.
    std::vector<std::string> makers() const;

    // The products of the maker (of every maker when it is empty) that match every word of the
    // search text: a word matches a code (its own or the one it equals) when its letters and
    // digits occur in it, ignoring case, spaces and dashes, and a maker or description when it
    // occurs in them, ignoring case.
    std::vector<const LabelStock*> find(std::string_view maker, std::string_view text) const;

private:
    std::vector<LabelStock> products_;
};

}  // namespace labrix::format
