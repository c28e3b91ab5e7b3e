/*
 * Reads and writes the two-dimensional barcode settings kept in the first three reserved bytes of
 * the barcode record.
 */
#include "document/symbol_option_bytes.h"

#include <algorithm>

namespace labrix::document {

namespace {

constexpr int kErrorCorrectionByte = 0;
constexpr int kSizeByte = 1;
constexpr int kShapeByte = 2;
constexpr std::uint8_t kRectangularBit = 0x01;

// Clamping before the cast turns 300 into 255 and -4 into 0, where a plain cast would give 44 and
// 252.
std::uint8_t byteOf(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

barcode::SymbolOptions symbolOptionsOf(const BARZEILE& layout) {
    barcode::SymbolOptions options;
    options.errorCorrection = layout.Reserve100[kErrorCorrectionByte];
    options.size = layout.Reserve100[kSizeByte];
    options.rectangular = (layout.Reserve100[kShapeByte] & kRectangularBit) != 0;
    return options;
}

void storeSymbolOptions(BARZEILE& layout, const barcode::SymbolOptions& options) {
    layout.Reserve100[kErrorCorrectionByte] = byteOf(options.errorCorrection);
    layout.Reserve100[kSizeByte] = byteOf(options.size);
    // Only bit 0 of the shape byte is set or cleared, so its other bits survive a store.
    std::uint8_t& shape = layout.Reserve100[kShapeByte];
    shape = options.rectangular ? (shape | kRectangularBit)
                                : static_cast<std::uint8_t>(shape & ~kRectangularBit);
}

}  // namespace labrix::document
