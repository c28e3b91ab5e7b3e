/*
 * Moves one object to the front or the back of the drawing order with std::rotate, keeping the
 * others in their relative order: [a,b,c,d] with c put first gives [c,a,b,d]. A ref that is not in
 * the order leaves it alone.
 */
#include <algorithm>

#include "document/object_operations.h"

namespace labrix::document {

void orderFirst(std::vector<ObjectRef>& order, ObjectRef ref) {
    const auto entry = std::find(order.begin(), order.end(), ref);
    if (entry != order.end()) std::rotate(order.begin(), entry, entry + 1);
}

void orderLast(std::vector<ObjectRef>& order, ObjectRef ref) {
    const auto entry = std::find(order.begin(), order.end(), ref);
    if (entry != order.end()) std::rotate(entry, entry + 1, order.end());
}

}  // namespace labrix::document
