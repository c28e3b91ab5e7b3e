/*
 * Implements the handle-based kit. BarCreate allocates a KitSymbol, and the setters store its
 * data, caption, add-on and options. Every query or draw encodes it again through encodeKitType.
 * BarDraw maps the rectangle to device pixels and turns it with QuarterTurn. It then draws or only
 * measures a linear or a matrix symbol and keeps the covered rectangle in logical units, which
 * BarGetRect reads back afterwards.
 */
#include "barcode/kit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "barcode/kit_types.h"
#include "barcode/quarter_turn.h"
#include "barcode/symbol_painter.h"

namespace labrix::barcode {

// lastRect is cleared at the start of each BarDraw and set only when that draw or measurement
// produced a rectangle.
struct KitSymbol {
    KitType type;
    std::string data;
    std::string caption;
    std::string addOn;
    SymbolOptions options;
    std::optional<render::Rect> lastRect;
};

namespace {

std::string_view firstCharacters(std::string_view text, int length) {
    // A negative length gives an empty string, and substr stops at the end of the view, so a
    // length past it takes the whole view.
    return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

Readable readableOf(std::uint32_t options) {
    // Below is tested first, so it wins when both bits are set. Options with neither bit give
    // None.
    if (options & kReadableBelow) return Readable::Below;
    if (options & kReadableAbove) return Readable::Above;
    return Readable::None;
}

KitEncoding encodingOf(const KitSymbol& symbol) {
    // Nothing is cached: each call encodes the stored settings again, so a setter's change shows
    // in the next query.
    return encodeKitType(symbol.type, symbol.data, symbol.addOn, symbol.caption, symbol.options);
}

// Extents in whole device pixels that keep clear of overflowing the canvas's coordinates.
bool fitsCoordinates(std::int64_t modules, std::int64_t modulePixels) {
    // The product is formed in 64 bits, so the check itself cannot wrap. Example: 95 modules at 10
    // px gives 950, which passes.
    return modules * modulePixels <= std::numeric_limits<std::int32_t>::max() / 2;
}

// Everything a draw needs besides the symbol itself.
struct DrawSetting {
    render::Canvas& canvas;
    const QuarterTurn& turn;
    std::uint32_t options;
};

std::optional<render::Rect> drawLinear(const Symbol& symbol, const DrawSetting& setting) {
    const std::int64_t modules = symbol.totalModules();
    // Module width is the rectangle's length divided by the module count, rounded down. Example:
    // 400 px over 113 modules gives 3 px, so the symbol takes 339 px.
    const std::int64_t modulePixels = std::max<std::int64_t>(1, setting.turn.length() / modules);
    if (!fitsCoordinates(modules, modulePixels)) return std::nullopt;
    const auto length = static_cast<int>(modules * modulePixels);
    const render::Rect covered = setting.turn.place(FrameBox{0, length, 0, setting.turn.breadth()});
    // Measuring returns before the canvas is touched.
    if (setting.options & kMeasureOnly) return covered;

    render::Canvas& canvas = setting.canvas;
    const Readable readable = readableOf(setting.options);
    const int fontHeight =
        readable == Readable::None ? 0 : canvas.mapping().heightToDevice(canvas.font().height);
    paintSymbol(canvas, symbol, setting.turn, static_cast<int>(modulePixels), readable, fontHeight);
    return covered;
}

std::optional<render::Rect> drawMatrix(const MatrixSymbol& symbol, const DrawSetting& setting) {
    const std::int64_t columns = symbol.totalColumns();
    const std::int64_t rows = symbol.totalRows();
    const std::int64_t modulePixels = std::max<std::int64_t>(
        1, std::min(setting.turn.length() / columns, setting.turn.breadth() / rows));
    // Checking the larger of the two counts covers both extents at once.
    if (!fitsCoordinates(std::max(columns, rows), modulePixels)) return std::nullopt;
    const render::Rect covered = setting.turn.place(FrameBox{
        0, static_cast<int>(columns * modulePixels), 0, static_cast<int>(rows * modulePixels)});
    if (!(setting.options & kMeasureOnly))
        paintMatrix(setting.canvas, symbol, setting.turn, static_cast<int>(modulePixels));
    return covered;
}

}  // namespace

BarHandle BarCreate(int type, std::uint32_t /*options*/) {
    if (!isKitType(type)) return nullptr;
    // The options are ignored; data, caption, add-on and symbol options start empty or default.
    return new KitSymbol{static_cast<KitType>(type), {}, {}, {}, {}, std::nullopt};
}

void BarDestroy(BarHandle handle) { delete handle; }

void BarSetData(BarHandle handle, std::string_view data, int length, std::string_view caption,
                int captionLength) {
    if (!handle) return;
    handle->data = firstCharacters(data, length);
    handle->caption = firstCharacters(caption, captionLength);
}

void BarSetAddOnData(BarHandle handle, std::string_view addOn, int length) {
    if (!handle) return;
    handle->addOn = firstCharacters(addOn, length);
}

void BarSetSymbolOptions(BarHandle handle, const SymbolOptions& options) {
    if (handle) handle->options = options;
}

std::string_view BarDataFault(BarHandle handle) {
    // A null handle reports the not-encodable message rather than an empty string.
    if (!handle) return kitErrorText(KitError::NotEncodable);
    const KitEncoding encoding = encodingOf(*handle);
    const KitError* error = std::get_if<KitError>(&encoding);
    return error ? kitErrorText(*error) : std::string_view();
}

void BarDraw(BarHandle handle, render::Canvas& canvas, const render::Rect& rect, int angle,
             std::uint32_t options) {
    if (!handle) return;
    // Reset first, so a fault or an overflow leaves BarGetRect returning false.
    handle->lastRect.reset();
    const render::Mapping mapping = canvas.mapping();
    const render::Rect deviceRect = mapping.toDevice(rect).normalized();

    const KitEncoding encoding = encodingOf(*handle);
    if (std::holds_alternative<KitError>(encoding)) {
        // The crossed box is drawn only for a real screen draw; measuring or other output leaves
        // the canvas untouched.
        if ((options & kScreenDisplay) && !(options & kMeasureOnly))
            paintFaultBox(canvas, deviceRect);
        return;
    }
    const QuarterTurn turn(deviceRect, QuarterTurn::quartersOf(angle));
    const DrawSetting setting{canvas, turn, options};
    const std::optional<render::Rect> covered =
        std::holds_alternative<Symbol>(encoding)
            ? drawLinear(std::get<Symbol>(encoding), setting)
            : drawMatrix(std::get<MatrixSymbol>(encoding), setting);
    // No rectangle is stored when the size check in drawLinear or drawMatrix fails.
    if (covered) handle->lastRect = mapping.toLogical(*covered).normalized();
}

void BarDrawEx(BarHandle handle, render::Canvas& canvas, const render::Rect& rect, int angle,
               std::uint32_t options) {
    // Behaves the same as BarDraw.
    BarDraw(handle, canvas, rect, angle, options);
}

std::optional<int> BarSymbolLength(BarHandle handle, int modulePixels) {
    if (!handle) return std::nullopt;
    const KitEncoding encoding = encodingOf(*handle);
    // For a matrix symbol the length is its column count, quiet zones included, times
    // modulePixels.
    if (const Symbol* symbol = std::get_if<Symbol>(&encoding))
        return symbol->totalModules() * modulePixels;
    if (const MatrixSymbol* matrix = std::get_if<MatrixSymbol>(&encoding))
        return matrix->totalColumns() * modulePixels;
    return std::nullopt;
}

std::optional<int> BarSymbolBreadth(BarHandle handle, int modulePixels) {
    if (!handle) return std::nullopt;
    const KitEncoding encoding = encodingOf(*handle);
    const MatrixSymbol* matrix = std::get_if<MatrixSymbol>(&encoding);
    if (!matrix) return std::nullopt;
    return matrix->totalRows() * modulePixels;
}

// Fails before any draw, and after a draw that ended in a fault or an overflow.
bool BarGetRect(BarHandle handle, render::Rect& rect) {
    if (!handle || !handle->lastRect) return false;
    rect = *handle->lastRect;
    return true;
}

}  // namespace labrix::barcode
