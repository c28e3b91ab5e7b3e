#include "document/object_operations.h"

#include <algorithm>

namespace labrix::document {

void orderFirst(std::vector<ObjectRef>& order, ObjectRef ref) {
    const auto entry = std::find(order.begin(), order.end(), ref);
    if (entry != order.end()) std::rotate(order.begin(), entry, entry + 1);
}

void orderLast(std::vector<ObjectRef>& order, ObjectRef ref) {
    const auto entry = std::find(order.begin(), order.end(), ref);
    if (entry != order.end()) std::rotate(entry, entry + 1, order.end());
}

void moveToFirst(LabelDocument& document, const EditingPorts& ports, ObjectRef ref) {
    if (std::find(document.order.begin(), document.order.end(), ref) == document.order.end()) return;
    orderFirst(document.order, ref);
    ports.hooks.selectionAreaChanged();
}

void moveToLast(LabelDocument& document, const EditingPorts& ports, ObjectRef ref) {
    if (std::find(document.order.begin(), document.order.end(), ref) == document.order.end()) return;
    orderLast(document.order, ref);
    ports.hooks.selectionAreaChanged();
}

}  // namespace labrix::document
