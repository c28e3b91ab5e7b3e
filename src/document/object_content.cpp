/*
 * Reads and replaces the content string of a text or barcode, throwing std::out_of_range for every
 * other kind.
 */
#include "document/object_content.h"

#include <stdexcept>
#include <utility>

namespace labrix::document {

const std::string& objectContent(const LabelDocument& document, ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) return document.text(ref.index).strings.Text;
    if (ref.kind == ObjectKind::Barcode) return document.barcode(ref.index).strings.BarcodeDaten;
    throw std::out_of_range("only texts and barcodes have a content");
}

void setObjectContent(LabelDocument& document, ObjectRef ref, std::string content) {
    if (ref.kind == ObjectKind::Text) {
        document.text(ref.index).strings.Text = std::move(content);
        return;
    }
    if (ref.kind != ObjectKind::Barcode)
        throw std::out_of_range("only texts and barcodes have a content");
    BarcodeObject& barcode = document.barcode(ref.index);
    // The length is taken before the move, since content may be empty afterwards; "4711" sets
    // DatenLaenge to 4.
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(content.size());
    barcode.strings.BarcodeDaten = std::move(content);
}

}  // namespace labrix::document
