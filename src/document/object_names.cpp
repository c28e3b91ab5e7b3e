#include "document/object_names.h"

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
    if (objectName(ObjectRef{.kind = kind, .index = 1}).empty()) return names;
    for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
        names.push_back(objectName(ObjectRef{.kind = kind, .index = index}));
    }
    return names;
}

}  // namespace labrix::document
