#include <zint.h>

#include <optional>

#include "barcode/two_d_encoders.h"
#include "barcode/zint_encoding.h"

namespace labrix::barcode {

namespace {

// Quiet zones and row heights in modules, as each symbology's standard asks.
constexpr int kQrQuiet = 4;
constexpr int kDataMatrixQuiet = 1;
constexpr int kPdf417Quiet = 2;
constexpr int kPdf417RowModules = 3;
constexpr int kAztecQuiet = 0;  // Aztec finds itself from its centre and needs none
// zint's numbers of the rectangular Data Matrix sizes, 8x18 to 16x48, smallest first.
constexpr int kFirstRectangularSize = 25;
constexpr int kLastRectangularSize = 30;

std::optional<int> chosen(int value) {
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

MatrixResult matrixOf(const ZintRequest& request, std::string_view data, int quiet,
                      int rowModules) {
    std::variant<ZintRows, KitError> encoded = encodeWithZint(request, data);
    if (const KitError* error = std::get_if<KitError>(&encoded)) return *error;
    ZintRows& rows = std::get<ZintRows>(encoded);
    return MatrixSymbol{rows.columns, rows.rows, rowModules, quiet, std::move(rows.dark)};
}

}  // namespace

MatrixResult encodeQrCode(std::string_view data, const SymbolOptions& options, bool gs1) {
    const ZintRequest request{BARCODE_QRCODE, gs1, chosen(options.errorCorrection),
                              chosen(options.size), std::nullopt};
    return matrixOf(request, data, kQrQuiet, 1);
}

MatrixResult encodeDataMatrix(std::string_view data, const SymbolOptions& options, bool gs1) {
    if (!options.rectangular || options.size > 0) {
        const ZintRequest request{BARCODE_DATAMATRIX, gs1, std::nullopt, chosen(options.size),
                                  DM_SQUARE};
        return matrixOf(request, data, kDataMatrixQuiet, 1);
    }
    // zint chooses among both shapes by area; a rectangular symbol is asked for size by size.
    for (int size = kFirstRectangularSize; size <= kLastRectangularSize; ++size) {
        const ZintRequest request{BARCODE_DATAMATRIX, gs1, std::nullopt, size, std::nullopt};
        MatrixResult result = matrixOf(request, data, kDataMatrixQuiet, 1);
        const KitError* error = std::get_if<KitError>(&result);
        if (!error || *error != KitError::BadOption) return result;
    }
    return KitError::TooLong;
}

MatrixResult encodePdf417(std::string_view data, const SymbolOptions& options) {
    // Its levels start at 0: the stored choice 1 is level 0, and 0 leaves the level to zint.
    const std::optional<int> level = options.errorCorrection > 0
                                         ? std::optional<int>(options.errorCorrection - 1)
                                         : std::nullopt;
    const ZintRequest request{BARCODE_PDF417, false, level, chosen(options.size), std::nullopt};
    return matrixOf(request, data, kPdf417Quiet, kPdf417RowModules);
}

MatrixResult encodeAztec(std::string_view data, const SymbolOptions& options) {
    const ZintRequest request{BARCODE_AZTEC, false, chosen(options.errorCorrection),
                              chosen(options.size), std::nullopt};
    return matrixOf(request, data, kAztecQuiet, 1);
}

}  // namespace labrix::barcode
