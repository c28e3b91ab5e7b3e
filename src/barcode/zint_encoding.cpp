/*
 * Encodes data through libzint. The input mode is GS1, UTF-8 with an ECI, or raw bytes. Failure
 * codes are mapped to KitError. On success, libzint's bit-packed rows are unpacked into one byte
 * per module, row by row.
 */
#include "barcode/zint_encoding.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/cp1252.h"

namespace labrix::barcode {

namespace {

struct ZintDeleter {
    // Lets a unique_ptr release the symbol on every return path.
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// Readers take bytes without an ECI as Latin-1, which code page 1252 matches but for 0x80-0x9F.
bool needsUtf8(std::string_view data) {
    // Only these bytes force UTF-8; other 1252 bytes already mean the same in Latin-1.
    return std::any_of(data.begin(), data.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F;
    });
}

// GS1 element strings take printable ASCII only.
bool isGs1Text(std::string_view data) {
    // Space, control bytes and bytes from 0x7F up are refused, whether char is signed or not.
    return std::all_of(data.begin(), data.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

KitError errorOf(int code, const ZintRequest& request) {
    const bool gs1 = request.gs1;
    switch (code) {
        case ZINT_ERROR_TOO_LONG:
            // Option 2 is the size where a symbology has sizes to choose.
            return request.option2 ? KitError::BadOption : KitError::TooLong;
        case ZINT_ERROR_INVALID_CHECK: return gs1 ? KitError::BadGs1Data : KitError::BadCheckDigit;
        case ZINT_ERROR_INVALID_DATA:
        case ZINT_ERROR_NONCOMPLIANT: return gs1 ? KitError::BadGs1Data : KitError::BadCharacter;
        case ZINT_ERROR_INVALID_OPTION: return KitError::BadOption;
        default: return KitError::NotEncodable;
    }
}

bool moduleIsSet(const zint_symbol& symbol, int row, int column) {
    // Eight modules per byte, least significant bit first: column 10 is bit 2 of byte 1.
    return ((symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1) != 0;
}

}  // namespace

std::variant<ZintRows, KitError> encodeWithZint(const ZintRequest& request, std::string_view data) {
    // Empty data is refused before any symbol is created.
    if (data.empty()) return KitError::NotEncodable;
    if (request.gs1 && !isGs1Text(data)) return KitError::BadCharacter;
    const std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol) return KitError::NotEncodable;
    symbol->symbology = request.symbology;
    // Warnings become failures, so a symbol that libzint only warns about is not drawn.
    symbol->warn_level = WARN_FAIL_ALL;
    // Unset options keep libzint's own defaults.
    if (request.option1) symbol->option_1 = *request.option1;
    if (request.option2) symbol->option_2 = *request.option2;
    if (request.option3) symbol->option_3 = *request.option3;

    std::string input(data);
    if (request.gs1) {
        // GS1 data comes with its application identifiers in parentheses.
        symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    } else if (needsUtf8(data)) {
        input = base::cp1252ToUtf8(data);
        symbol->input_mode = UNICODE_MODE;
        symbol->eci = 26;  // UTF-8
    } else {
        // Raw bytes without an ECI, which readers take as Latin-1.
        symbol->input_mode = DATA_MODE;
    }
    const int code =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(input.data()),
                        static_cast<int>(input.size()));
    // Codes below ZINT_ERROR are warnings and let the symbol through.
    if (code >= ZINT_ERROR) return errorOf(code, request);

    // The dark bytes are filled row by row, as MatrixSymbol::isDark reads them.
    ZintRows rows{symbol->rows, symbol->width, {}};
    rows.dark.reserve(static_cast<std::size_t>(rows.rows * rows.columns));
    for (int row = 0; row < rows.rows; ++row)
        for (int column = 0; column < rows.columns; ++column)
            rows.dark.push_back(moduleIsSet(*symbol, row, column) ? 1 : 0);
    return rows;
}

}  // namespace labrix::barcode
