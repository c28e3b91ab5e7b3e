#include "document/object_names.h"

namespace labrix::document {

std::string objectName(ObjectRef ref) {
    const std::string number = std::to_string(ref.index);
    switch (ref.kind) {
    case 'T': return "Textzeile " + number;
    case 'B': return "Barcode " + number;
    case 'F': return "Rahmen-" + number;
    default: return {};
    }
}

std::vector<std::string> objectNames(const LabelDocument& document, char kind) {
    std::vector<std::string> names;
    if (objectName(ObjectRef{.kind = kind, .index = 1}).empty()) return names;
    for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
        names.push_back(objectName(ObjectRef{.kind = kind, .index = index}));
    }
    return names;
}

}  // namespace labrix::document
