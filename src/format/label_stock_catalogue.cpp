/*
 * Keeps the label products sorted by maker and code and answers a picker's two questions: which
 * makers there are, and which products of a maker match a search text. A product matches only when
 * every space-separated word matches it, codes compared on their letters and digits alone, makers
 * and descriptions on lowered text.
 */
#include "format/label_stock_catalogue.h"

#include <algorithm>
#include <tuple>

namespace labrix::format {

namespace {

// Lowers ASCII capitals only; code page 1252 letters outside A to Z keep their case.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

// A code as people type it: "DK-1201", "dk 1201" and "DK1201" are the same.
std::string codeKey(std::string_view code) {
    std::string key;
    for (const char c : code)
        if (isLetterOrDigit(c)) key += lower(c);
    return key;
}

// Splits on single spaces only, skipping the empty pieces runs of spaces leave: "dk  1201" gives
// "dk" and "1201". Tabs stay inside words.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) result.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Example: the word "dk-12" becomes the key "dk12", found in "DK-1201" keyed "dk1201". A word with
// no ASCII letter or digit, such as "-", has an empty key and is searched only as plain text.
bool matchesWord(const LabelStock& product, const std::string& word) {
    const std::string key = codeKey(word);
    if (!key.empty() &&
        (contains(codeKey(product.code), key) || contains(codeKey(product.equivalentTo), key)))
        return true;
    const std::string text = lowered(word);
    return contains(lowered(product.maker), text) || contains(lowered(product.description), text);
}

}  // namespace

LabelStockCatalogue::LabelStockCatalogue(std::vector<LabelStock> products)
    : products_(std::move(products)) {
    // Stable, so products whose maker and code differ only in case keep the order they were read
    // in.
    std::stable_sort(products_.begin(), products_.end(),
                     [](const LabelStock& a, const LabelStock& b) {
                         return std::tuple(lowered(a.maker), lowered(a.code)) <
                                std::tuple(lowered(b.maker), lowered(b.code));
                     });
}

std::vector<std::string> LabelStockCatalogue::makers() const {
    std::vector<std::string> makers;
    for (const LabelStock& product : products_) makers.push_back(product.maker);
    // Sorting by lowered name, then by the name itself, puts "acme" and "Acme" side by side in a
    // fixed order; unique removes only exact repeats, so both spellings stay.
    std::sort(makers.begin(), makers.end(), [](const std::string& a, const std::string& b) {
        return std::tuple(lowered(a), a) < std::tuple(lowered(b), b);
    });
    makers.erase(std::unique(makers.begin(), makers.end()), makers.end());
    return makers;
}

std::vector<const LabelStock*> LabelStockCatalogue::find(std::string_view maker,
                                                         std::string_view text) const {
    // Empty or all-space text gives no words, and all_of over none is true, so every product of
    // the maker is returned.
    const std::vector<std::string> searched = words(text);
    std::vector<const LabelStock*> found;
    for (const LabelStock& product : products_) {
        if (!maker.empty() && product.maker != maker) continue;
        if (std::all_of(searched.begin(), searched.end(),
                        [&](const std::string& word) { return matchesWord(product, word); }))
            found.push_back(&product);
    }
    return found;
}

}  // namespace labrix::format
