/*
 * Maps between object references and the names the dialog lists and link slots show. objectName
 * builds names from kind and index, objectOfName reads a text or barcode back from fixed character
 * positions, and slotName and takeSlotName apply the two to the Art and Nummer of a VERKNUEPFUNG.
 */
#include "document/object_names.h"

#include <algorithm>
#include <charconv>

namespace labrix::document {

std::string objectName(ObjectRef ref) {
    const std::string number = std::to_string(ref.index);
    switch (ref.kind) {
        case ObjectKind::Text: return "Textzeile " + number;
        case ObjectKind::Barcode: return "Barcode " + number;
        case ObjectKind::Frame: return "Rahmen-" + number;
        case ObjectKind::Graphic:
        case ObjectKind::Shape: break;
    }
    return {};
}

std::vector<std::string> objectNames(const LabelDocument& document, ObjectKind kind) {
    std::vector<std::string> names;
    // Kinds without a name, graphics and shapes, get an empty list rather than a list of empty
    // strings.
    if (objectName(ObjectRef{.kind = kind, .index = 1}).empty()) return names;
    for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
        names.push_back(objectName(ObjectRef{.kind = kind, .index = index}));
    }
    return names;
}

std::optional<ObjectRef> objectOfName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::optional<ObjectKind> kind = kindFromLetter(name.front());
    std::size_t numberAt = 0;
    // 8 is the length of "Barcode " and 10 that of "Textzeile "; only the first letter is checked,
    // so the rest of the prefix is never compared.
    if (kind == ObjectKind::Barcode)
        numberAt = 8;
    else if (kind == ObjectKind::Text)
        numberAt = 10;
    else
        return std::nullopt;
    // At most three digits are read: "Textzeile 12" gives 12 and "Barcode 1234" gives 123; min
    // keeps substr in range, so a short name yields empty digits and fails below.
    const std::string_view digits = name.substr(std::min(numberAt, name.size()), 3);
    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // All taken characters must be digits ("Barcode 1a" fails), and a zero or a leading minus
    // gives an index below 1.
    if (error != std::errc{} || end != digits.data() + digits.size() || index < 1)
        return std::nullopt;
    return ObjectRef{.kind = *kind, .index = index};
}

std::string slotName(const VERKNUEPFUNG& slot) {
    const std::optional<ObjectKind> kind = kindFromLetter(slot.Art);
    // A letter that names no kind gives nullopt, which equals neither kind, so that slot gets an
    // empty name too.
    if (kind != ObjectKind::Text && kind != ObjectKind::Barcode) return {};
    return objectName(ObjectRef{.kind = *kind, .index = slot.Nummer});
}

void takeSlotName(VERKNUEPFUNG& slot, std::string_view name) {
    const std::optional<ObjectRef> object = objectOfName(name);
    if (!object) return;
    slot.Art = kindLetter(object->kind);
    slot.Nummer = object->index;
}

}  // namespace labrix::document
