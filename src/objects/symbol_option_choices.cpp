/*
 * Builds the option lists of the barcode settings for QR Code, Data Matrix, PDF417 and Aztec,
 * chosen by the kit type behind the BarTyp list index. Any other type gets empty lists. Each
 * builder puts "Automatisch" at item 0, so the remaining items start at item 1.
 */
#include "objects/symbol_option_choices.h"

#include <array>

#include "barcode/symbologies.h"

namespace labrix::objects {

namespace {

using barcode::KitType;

constexpr const char* kAutomatic = "Automatisch";

// 5 gives "5x5".
std::string square(int modules) {
    return std::to_string(modules) + "x" + std::to_string(modules);
}

// Prepending shifts every item down one place, e.g. QR "Version 1" becomes item 1.
std::vector<std::string> withAutomatic(std::vector<std::string> items) {
    items.insert(items.begin(), kAutomatic);
    return items;
}

SymbolOptionChoices qrCode() {
    std::vector<std::string> versions;
    // Version v spans 17 + 4v modules per side: version 1 gives 21x21, and version 40 gives
    // 177x177.
    for (int version = 1; version <= 40; ++version)
        versions.push_back("Version " + std::to_string(version) + " (" + square(17 + 4 * version) +
                           ")");
    // QR offers no rectangular shape, so the flag is false.
    return {withAutomatic({"L (7 %)", "M (15 %)", "Q (25 %)", "H (30 %)"}),
            withAutomatic(std::move(versions)), false};
}

SymbolOptionChoices dataMatrix() {
    // ECC 200 has one error correction; its square sizes first, then the rectangular ones.
    constexpr std::array kSquares{10, 12, 14, 16, 18, 20, 22, 24, 26,  32,  36,  40,
                                  44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
    // 24 square sizes come first, then 6 rectangles. With Automatisch the list has 31 items, and
    // the rectangles are items 25 to 30.
    std::vector<std::string> sizes;
    for (const int modules : kSquares) sizes.push_back(square(modules));
    for (const char* rectangle : {"8x18", "8x32", "12x26", "12x36", "16x36", "16x48"})
        sizes.emplace_back(rectangle);
    // No error-correction items, only sizes, and the rectangular shape may be requested.
    return {{}, withAutomatic(std::move(sizes)), true};
}

SymbolOptionChoices pdf417() {
    std::vector<std::string> levels;
    // Levels 0 to 8 become items 1 to 9, one above their number. Columns 1 to 30 match their item
    // numbers.
    for (int level = 0; level <= 8; ++level) levels.push_back("Stufe " + std::to_string(level));
    std::vector<std::string> columns{"1 Spalte"};
    for (int count = 2; count <= 30; ++count) columns.push_back(std::to_string(count) + " Spalten");
    return {withAutomatic(std::move(levels)), withAutomatic(std::move(columns)), false};
}

SymbolOptionChoices aztec() {
    constexpr std::array kCompact{15, 19, 23, 27};
    constexpr std::array kFullRange{19,  23,  27,  31,  37,  41,  45,  49,  53,  57,  61,
                                    67,  71,  75,  79,  83,  87,  91,  95,  101, 105, 109,
                                    113, 117, 121, 125, 131, 135, 139, 143, 147, 151};
    // Uses the singular "Lage" for one layer and "Lagen" otherwise.
    const auto layers = [](std::size_t n) {
        return std::to_string(n) + (n == 1 ? " Lage" : " Lagen");
    };
    std::vector<std::string> sizes;
    // Compact sizes take items 1 to 4. Full-range sizes follow as items 5 to 36; for example, item
    // 5 is "Voll, 1 Lage (19x19)".
    for (std::size_t i = 0; i < kCompact.size(); ++i)
        sizes.push_back("Kompakt, " + layers(i + 1) + " (" + square(kCompact[i]) + ")");
    for (std::size_t i = 0; i < kFullRange.size(); ++i)
        sizes.push_back("Voll, " + layers(i + 1) + " (" + square(kFullRange[i]) + ")");
    // Four error-correction percentages follow Automatisch.
    return {withAutomatic({"10 %", "23 %", "36 %", "50 %"}), withAutomatic(std::move(sizes)),
            false};
}

}  // namespace

SymbolOptionChoices symbolOptionChoices(int typeIndex) {
    // The list index is zero-based and is shifted by one for the lookup. An index without a
    // symbology gives empty lists and no rectangle.
    const barcode::Symbology* type = barcode::symbologyOfBarTyp(typeIndex + 1);
    if (!type) return {};
    switch (type->kitType) {
        case KitType::QrCode:
        case KitType::Gs1QrCode: return qrCode();
        case KitType::DataMatrix:
        case KitType::Gs1DataMatrix: return dataMatrix();
        case KitType::Pdf417: return pdf417();
        case KitType::Aztec: return aztec();
        // Every other kit type offers no choices.
        default: return {};
    }
}

}  // namespace labrix::objects
