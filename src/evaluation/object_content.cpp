#include "evaluation/object_content.h"

#include "document/text_lines.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace labrix::variables {

using document::ObjectKind;

namespace {

double atLeastOne(double measured) { return measured > 0.0 ? measured : 1.0; }

}  // namespace

const std::string& objectContent(const document::LabelDocument& document, document::ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) return document.text(ref.index).strings.Text;
    if (ref.kind == ObjectKind::Barcode) return document.barcode(ref.index).strings.BarcodeDaten;
    throw std::out_of_range("only texts and barcodes have a content");
}

void setObjectContent(document::LabelDocument& document, document::ObjectRef ref,
                      std::string content) {
    if (ref.kind == ObjectKind::Text) {
        document.text(ref.index).strings.Text = std::move(content);
        return;
    }
    if (ref.kind != ObjectKind::Barcode)
        throw std::out_of_range("only texts and barcodes have a content");
    document::BarcodeObject& barcode = document.barcode(ref.index);
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(content.size());
    barcode.strings.BarcodeDaten = std::move(content);
}

void refreshTextLayout(document::LabelDocument& document, std::int32_t index,
                       const EvaluationContext& context) {
    document.text(index).layout.Zeilen = std::max(1, document::lineCount(document.text(index).strings.Text));
    const MeasuredSize size = context.measurer.measureText(document, index, context.pixelsPerInch);
    document::TEXTZEILE& layout = document.text(index).layout;
    layout.TextBreite = atLeastOne(size.width);
    layout.TextHoehe = atLeastOne(size.height);
}

void measureBarcodeInto(document::LabelDocument& document, std::int32_t index, double boxWidth,
                        double boxHeight, ObjectMeasurer& measurer) {
    const MeasuredSize size = measurer.measureBarcode(document, index, boxWidth, boxHeight);
    document::BARZEILE& layout = document.barcode(index).layout;
    layout.BarBreite = size.width;
    layout.BarHoehe = size.height;
}

}  // namespace labrix::variables
