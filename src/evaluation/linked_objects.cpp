#include "evaluation/linked_objects.h"

#include <stdexcept>

namespace labrix::variables {

const document::VERKNUEPFUNG* LinkSlotsOf(const document::LabelDocument& document,
                                          document::ObjectRef ref) {
    if (ref.kind == 'T') return document.text(ref.index).strings.Verknuepfungen;
    if (ref.kind == 'B') return document.barcode(ref.index).strings.Verknuepfungen;
    throw std::out_of_range("only texts and barcodes have link slots");
}

document::ObjectRef LinkedObject(const document::LabelDocument& document,
                                 const document::VERKNUEPFUNG& slot) {
    const document::ObjectRef ref{.kind = slot.Art, .index = slot.Nummer};
    if ((slot.Art == 'T' || slot.Art == 'B') && document.contains(ref)) return ref;
    return {};
}

bool NamesObject(const document::VERKNUEPFUNG& slot, char kind, std::int32_t index) {
    return (slot.Art == 'T' || slot.Art == 'B') && slot.Art == kind && slot.Nummer == index;
}

}  // namespace labrix::variables
