#include <gtest/gtest.h>

#include "document/object_operations.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

using testing::ref;

class DrawingOrder : public testing::DocumentEditing {
protected:
    void SetUp() override {
        for (int i = 0; i < 8; ++i)
            load(ObjectKind::Shape, OBJEKTZEICHEN{});  // positions 1..8 hold O1..O8
    }

    std::vector<ObjectRef> shapesInOrder(std::initializer_list<int> indices) const {
        std::vector<ObjectRef> refs;
        for (const int index : indices) refs.push_back(ref(ObjectKind::Shape, index));
        return refs;
    }
};

TEST_F(DrawingOrder, ToFirstShiftsTheEntriesBeforeItBack) {
    moveToFirst(doc, ports, doc.orderAt(5));
    EXPECT_EQ(doc.order, shapesInOrder({5, 1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"area"}));
}

TEST_F(DrawingOrder, ToLastShiftsTheEntriesAfterItForward) {
    moveToLast(doc, ports, doc.orderAt(3));
    EXPECT_EQ(doc.order, shapesInOrder({1, 2, 4, 5, 6, 7, 8, 3}));
}

TEST_F(DrawingOrder, EndsAndUnknownObjectsStayPut) {
    moveToFirst(doc, ports, ref(ObjectKind::Shape, 1));
    moveToLast(doc, ports, ref(ObjectKind::Shape, 8));
    moveToFirst(doc, ports, ref(ObjectKind::Text, 1));
    EXPECT_EQ(doc.order, shapesInOrder({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"area", "area"}));
}

}  // namespace
}  // namespace labrix::document
