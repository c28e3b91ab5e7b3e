#include "document/object_names.h"

#include <charconv>

namespace labrix::document {

namespace {

// Where the number stands in the names of the list: after "Barcode " and after "Textzeile ".
constexpr std::size_t kBarcodeNumberAt = 8;
constexpr std::size_t kTextNumberAt = 10;
constexpr std::size_t kNumberDigits = 3;

std::optional<std::int32_t> numberAt(std::string_view name, std::size_t at) {
    if (name.size() <= at) return std::nullopt;
    const std::string_view digits = name.substr(at, kNumberDigits);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size() || number <= 0)
        return std::nullopt;
    return number;
}

}  // namespace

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
    if (objectName(ObjectRef{.kind = kind, .index = 1}).empty()) return names;
    for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
        names.push_back(objectName(ObjectRef{.kind = kind, .index = index}));
    }
    return names;
}

std::string slotName(const VERKNUEPFUNG& slot) {
    const std::optional<ObjectKind> kind = kindFromLetter(slot.Art);
    if (kind != ObjectKind::Text && kind != ObjectKind::Barcode) return {};
    return objectName(ObjectRef{.kind = *kind, .index = slot.Nummer});
}

void takeSlotName(VERKNUEPFUNG& slot, std::string_view name) {
    if (name.empty() || (name.front() != 'B' && name.front() != 'T')) return;
    const bool barcode = name.front() == 'B';
    const std::optional<std::int32_t> number =
        numberAt(name, barcode ? kBarcodeNumberAt : kTextNumberAt);
    if (!number) return;
    slot.Art = kindLetter(barcode ? ObjectKind::Barcode : ObjectKind::Text);
    slot.Nummer = *number;
}

}  // namespace labrix::document
