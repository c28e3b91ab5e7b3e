/*
 * Places an object at each label position of a printed sheet from the start on, drawing it on the
 * printer canvas and putting it back afterwards; stepped counters advance per label and their
 * dependents are evaluated again, and source contents that print as the error marker are noted in
 * the tally.
 */
#include "print/sheet_placement.h"

#include <optional>

#include "document/geometry.h"
#include "format/sheet_layout.h"
#include "variables/error_marker.h"
#include "evaluation/counter_protocol.h"
#include "evaluation/evaluate_dependents.h"
#include "evaluation/object_content.h"

namespace labrix::print {

using document::ObjectKind;

namespace {

// The object goes back to its own place however the placement ends.
class KeptPosition {
public:
    // Stores the position at construction; the destructor writes it back through fields_ on any
    // exit, a throw included.
    explicit KeptPosition(document::GeometryFields fields)
        : fields_(fields), x_(fields.x), y_(fields.y) {}
    ~KeptPosition() {
        fields_.x = x_;
        fields_.y = y_;
    }
    KeptPosition(const KeptPosition&) = delete;
    KeptPosition& operator=(const KeptPosition&) = delete;
    double x() const { return x_; }
    double y() const { return y_; }

private:
    document::GeometryFields fields_;
    double x_;
    double y_;
};

}  // namespace

bool anyDuplicated(const document::LabelDocument& document) {
    for (const document::ObjectRef& ref : document.order)
        if (document::isDuplicated(document, ref)) return true;
    return false;
}

void drawOnPrinter(PrintWindow& window, document::ObjectRef ref) {
    const document::LabelDocument& document = window.document;
    window.drawing.draw(window.document, ref, window.printer.canvas(), window.order.turn,
                        window.order.pixelsPerInch);
    // A static text may say "Fehler" on purpose; a value from a source never should.
    const bool fromSource =
        (ref.kind == ObjectKind::Text && document.text(ref.index).layout.Daten != 0) ||
        (ref.kind == ObjectKind::Barcode && document.barcode(ref.index).layout.Daten != 0);
    if (fromSource && document::objectContent(document, ref) == variables::kErrorMarker)
        window.tally.contentError(ref);
}

std::int32_t nextStartPosition(const format::SheetFormat& sheet, std::int32_t start) {
    // Past the sheet's last label the next job starts at its first: with 6 labels, start 6 gives
    // 0.
    return start >= format::labelCount(sheet) ? 0 : start;
}

void drawAtLabel(PrintWindow& window, document::ObjectRef ref, std::int32_t countdown) {
    document::LabelDocument& document = window.document;
    if (!variables::isSteppedCounter(document, ref)) {
        drawOnPrinter(window, ref);
        return;
    }
    const std::optional<variables::CounterLabel> label = variables::beginCounterLabel(
        document, ref, countdown, window.evaluation.globalDirectory);
    if (!label) throw CounterValueError("counter content is not a whole number");
    drawOnPrinter(window, ref);
    // Dependents are evaluated after the counter's label is finished, so they read the value
    // finishCounterLabel leaves.
    variables::finishCounterLabel(document, *label);
    variables::evaluateDependents(document, ref, window.evaluation);
}

std::int32_t placeObjectOnSheet(PrintWindow& window, document::ObjectRef ref,
                                std::int32_t countdown, std::int32_t count, std::int32_t& start) {
    // Nothing to place leaves start as it is.
    if (count <= 0) return 0;
    const format::SheetFormat& sheet = window.document.sheetFormat;
    document::GeometryFields fields = document::geometry(window.document, ref);
    const KeptPosition kept(fields);
    // Offsets against the first label's origin keep the object's place within its label at every
    // other label.
    const format::MmPoint first = format::labelOrigin(sheet, 0, 0);
    const double offsetX = kept.x() - first.x;
    const double offsetY = kept.y() - first.y;

    std::int32_t position = 0;
    // Positions count down each column first: on 2 columns of 3 rows, position 4 is column 1, row
    // 0.
    for (int column = 0; column < sheet.AnzahlEtikettenNeben && count > 0; ++column) {
        for (int row = 0; row < sheet.AnzahlEtikettenUeber && count > 0; ++row) {
            if (++position <= start) continue;
            const format::MmPoint origin = format::labelOrigin(sheet, column, row);
            fields.x = origin.x + offsetX;
            fields.y = origin.y + offsetY;
            drawAtLabel(window, ref, countdown);
            --count;
            --countdown;
        }
    }
    // With labels left over the next sheet begins at position 0; otherwise start becomes the last
    // position filled, e.g. start 2 and count 3 on a 2×3 sheet fill 3, 4 and 5 and leave start at
    // 5.
    start = count > 0 ? 0 : position;
    return count;
}

}  // namespace labrix::print
