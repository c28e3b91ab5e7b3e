#include "document/object_operations.h"

#include <algorithm>

namespace labrix::document {

void moveToFirst(LabelDocument& document, const EditingPorts& ports, ObjectRef ref) {
    std::vector<ObjectRef>& order = document.order;
    const auto entry = std::find(order.begin(), order.end(), ref);
    if (entry == order.end()) return;
    std::rotate(order.begin(), entry, entry + 1);
    ports.hooks.selectionAreaChanged();
}

void moveToLast(LabelDocument& document, const EditingPorts& ports, ObjectRef ref) {
    std::vector<ObjectRef>& order = document.order;
    const auto entry = std::find(order.begin(), order.end(), ref);
    if (entry == order.end()) return;
    std::rotate(entry, entry + 1, order.end());
    ports.hooks.selectionAreaChanged();
}

}  // namespace labrix::document
