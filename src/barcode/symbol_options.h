#pragma once

namespace labrix::barcode {

// Settings of the two-dimensional symbologies beyond their data. Zero in each field is the
// symbology's own choice, so a barcode object that never set them draws the default symbol.
struct SymbolOptions {
    // QR Code: 1 to 4 for levels L, M, Q, H. PDF417: 1 to 9 for security levels 0 to 8.
    // Aztec: 1 to 4 for 10, 23, 36 and 50 % error correction.
    int errorCorrection = 0;
    // QR Code: version 1 to 40. Data Matrix: 1 to 24 square (10x10 to 144x144), 25 to 30
    // rectangular (8x18 to 16x48). PDF417: 1 to 30 data columns. Aztec: 1 to 36 (compact
    // 1 to 4 layers, then full-range 1 to 32 layers).
    int size = 0;
    // Data Matrix: the smallest rectangular size (8x18 to 16x48) instead of the smallest square
    // one when the size is automatic.
    bool rectangular = false;
    friend bool operator==(const SymbolOptions&, const SymbolOptions&) = default;
};

}  // namespace labrix::barcode
