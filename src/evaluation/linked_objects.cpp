/*
 * Resolves the link slots of texts and barcodes to the objects they name, using the kind letter
 * and index stored in each slot. Only texts and barcodes can own slots or be named by one; other
 * kinds yield no object.
 */
#include "evaluation/linked_objects.h"

#include <stdexcept>

namespace labrix::variables {

using document::ObjectKind;

namespace {

// Only texts and barcodes have a content to link to.
bool hasContent(ObjectKind kind) {
    return kind == ObjectKind::Text || kind == ObjectKind::Barcode;
}

}  // namespace

const document::VERKNUEPFUNG* linkSlotsOf(const document::LabelDocument& document,
                                          document::ObjectRef ref) {
    // Returns a pointer to the first slot, which callers index by slot number.
    if (ref.kind == ObjectKind::Text) return document.text(ref.index).strings.Verknuepfungen;
    if (ref.kind == ObjectKind::Barcode) return document.barcode(ref.index).strings.Verknuepfungen;
    throw std::out_of_range("only texts and barcodes have link slots");
}

std::optional<document::ObjectRef> linkedObject(const document::LabelDocument& document,
                                                const document::VERKNUEPFUNG& slot) {
    // The slot stores the kind as its letter, as read from the file.
    const std::optional<ObjectKind> kind = document::kindFromLetter(slot.Art);
    if (!kind || !hasContent(*kind)) return std::nullopt;
    const document::ObjectRef ref{.kind = *kind, .index = slot.Nummer};
    // A slot naming an index the document does not contain yields nothing rather than throwing.
    if (!document.contains(ref)) return std::nullopt;
    return ref;
}

bool namesObject(const document::VERKNUEPFUNG& slot, document::ObjectRef changed) {
    // The comparison never consults the document, so it also matches a slot naming an object the
    // document does not contain.
    return hasContent(changed.kind) && slot.Art == document::kindLetter(changed.kind) &&
           slot.Nummer == changed.index;
}

}  // namespace labrix::variables
