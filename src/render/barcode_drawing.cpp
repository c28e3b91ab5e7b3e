/*
 * Draws one barcode object through the barcode kit, or only measures the box the kit would fill.
 * The content goes through prepareKitCall and kitSymbolOf, and a guard restores the canvas state
 * on every exit. In Measure mode the kit's rectangle is written to measured and nothing is placed;
 * in the other modes the object's rectangle is placed on the device and the kit draws into it with
 * the object's turn.
 */
#include <optional>

#include "barcode/kit.h"
#include "canvas/mapping.h"
#include "render/barcode_preparation.h"
#include "render/canvas_state.h"
#include "render/drawing_positions.h"
#include "render/kind_drawing.h"
#include "render/object_font.h"
#include "render/object_rect.h"
#include "render/printout_turn.h"
#include "render/units.h"

namespace labrix::render {

namespace {

// The kit draws its human-readable text in logical units of 2880 to the inch, so the text
// keeps its size however coarse the device is.
constexpr std::int32_t kKitUnitsPerInch = 2880;

}  // namespace

void drawBarcodeObject(document::LabelDocument& document, std::int32_t index,
                       const DrawRequest& request, DrawTarget& target, Measurement& measured) {
    const DrawMode mode = request.mode;
    const document::BarcodeObject& object = document.barcode(index);
    // An empty content returns before prepareKitCall, so it draws nothing and reports nothing to
    // messages.
    if (object.strings.BarcodeDaten.empty()) return;
    const std::optional<KitCall> call =
        prepareKitCall(object, document.separatorChar, target.messages);
    if (!call) return;

    Canvas& canvas = target.canvas;
    const CanvasStateGuard restore(canvas);
    const document::BARZEILE& layout = object.layout;
    canvas.setTextColor(static_cast<ColorRef>(layout.Farbe));
    canvas.setBackgroundMode(BackgroundMode::Transparent);

    LogFont font = logFontOf(object.strings.Schrift.LogFont);
    font.width = 0;
    font.height = mmToWholePixels(layout.SchriftGroesse, target.placement.pixelsPerInch);
    if (mode == DrawMode::Draw) {
        canvas.setMapping(Mapping::scaled({kKitUnitsPerInch, kKitUnitsPerInch},
                                          {canvas.pixelsPerInchX(), canvas.pixelsPerInchY()}));
        // The mapping now has 2880 logical units per inch, so the pixel height is rescaled: at 600
        // dpi a 100-pixel font becomes 100 * 2880 / 600 = 480 units.
        font.height = mulDiv(font.height, kKitUnitsPerInch, canvas.pixelsPerInchY());
    }
    canvas.selectFont(font);

    const barcode::UniqueBar bar = kitSymbolOf(*call);

    const std::uint32_t options =
        kitDrawOptions(layout.Klarschrift, !target.placement.onPage, mode == DrawMode::Measure);
    std::int32_t turn = quarterTurnsOf(layout.Drehrichtung);
    if (mode == DrawMode::Measure) {
        Rect rect = request.barcodeBox;
        // Half turns are measured unturned and both quarter turns as 270 degrees.
        barcode::BarDraw(bar.get(), canvas, rect, turn == 0 || turn == 2 ? 0 : 270, options);
        // When the kit gives no rectangle, the requested box is reported instead.
        measured.barcodeRect = barcode::BarGetRect(bar.get(), rect) ? rect : request.barcodeBox;
        return;
    }
    // The placed device rectangle is converted to the logical units of the mapping set above; the
    // kit gets the turn in degrees, so turn 3 is 270.
    const Rect device = placedRect(
        document, target,
        objectRect(document, document::ObjectRef{document::ObjectKind::Barcode, {}, index},
                   target.placement.pixelsPerInch),
        turn);
    barcode::BarDrawEx(bar.get(), canvas, canvas.mapping().toLogical(device), turn * 90, options);
}

}  // namespace labrix::render
