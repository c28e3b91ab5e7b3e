/*
 * Keeps a printer-drawn barcode from getting thinner bars after its dialog. The barcode is copied
 * into a scratch document and measured there. The box is widened by a fixed step until the
 * measurement is wide enough or the bound is reached, and the measured barcode is copied back over
 * the caller's.
 */
#include "evaluation/barcode_widening.h"

#include <cmath>

namespace labrix::variables {

namespace {

// Bounds the widening of a symbol the kit cannot draw any wider (its data cannot be encoded).
constexpr int kMostWidenings = 200;

bool tooNarrow(double measuredWidth, std::int32_t newLength, double oldWidth,
               std::int32_t oldLength) {
    if (newLength > oldLength) return oldWidth > measuredWidth;
    // Same length: too narrow below 5/6 of the old width, so an old 60 mm needs more than 50 mm.
    // Shorter data is never widened.
    return newLength == oldLength && oldWidth * 5.0 / 6.0 > measuredWidth;
}

}  // namespace

void widenPrinterBarcode(document::BarcodeObject& barcode, const BarcodeBefore& before,
                         const document::LabelDocument& label, ObjectMeasurer& measurer) {
    if (barcode.layout.Darstellung != 0 || before.length <= 0) return;
    const double oldWidth = std::round(before.width);
    // Example: 48 mm over 12 old characters widens the box by 4 mm per try.
    const double step = oldWidth / before.length;

    document::LabelDocument scratch;
    scratch.separatorChar = label.separatorChar;
    const std::int32_t index = scratch.appendLoadedObject(document::ObjectKind::Barcode, barcode);
    document::BARZEILE& layout = scratch.barcode(index).layout;
    double boxWidth = layout.BarBreite;
    const double boxHeight = layout.BarHoehe;
    for (int widening = 0; widening <= kMostWidenings; ++widening) {
        const MeasuredSize size = measurer.measureBarcode(scratch, index, boxWidth, boxHeight);
        layout.BarBreite = size.width;
        layout.BarHoehe = size.height;
        // The measured size is stored before the test, so the last measurement is kept even when
        // the loop stops at its bound.
        if (step <= 0.0 || !tooNarrow(size.width, layout.DatenLaenge, oldWidth, before.length))
            break;
        boxWidth += step;
    }
    barcode = scratch.barcode(index);
}

}  // namespace labrix::variables
