#include "render/window_view.h"

#include <gtest/gtest.h>

#include "document/edit_history.h"
#include "document/edits.h"

namespace labrix::render {
namespace {

TEST(WindowView, OpensWithTheSavedZoomAndScrollAndKeepsItsOwnForTheFile) {
    document::LabelDocument label;
    label.pixelsPerInch = 150;
    label.scrollX = 3;
    label.scrollY = 7;
    WindowView view = savedView(label);
    EXPECT_EQ(view.zoomPercent, 125);
    EXPECT_EQ(view.scrollX, 3);
    EXPECT_EQ(view.scrollY, 7);

    view.zoomPercent = 200;
    view.scrollX = 40;
    EXPECT_EQ(label.pixelsPerInch, 150);  // the view is its own until it is kept
    keepView(label, view);
    EXPECT_EQ(label.pixelsPerInch, 240);
    EXPECT_EQ(label.scrollX, 40);
    EXPECT_EQ(label.scrollY, 7);
}

// The selection names objects by id: a removal before a selected object, and its undo, move the
// object in its table but leave it selected; a removed object is simply no longer there.
TEST(WindowView, SelectionFollowsObjectsThroughRemovalAndUndo) {
    document::LabelDocument label;
    document::EditHistory history(label);
    const std::vector<document::ObjectId> texts = document::insertObjects(
        history, {{document::ObjectKind::Text, document::TextObject{}}, {document::ObjectKind::Text, document::TextObject{}}});
    WindowView view;
    view.selection = {texts[1]};
    const document::ObjectRef second{document::ObjectKind::Text, {}, 2};
    ASSERT_TRUE(view.isSelected(label, second));

    document::removeObjectsEdit(history, {texts[0]});
    EXPECT_TRUE(view.isSelected(label, {document::ObjectKind::Text, {}, 1}));
    history.undo();
    EXPECT_TRUE(view.isSelected(label, second));
    EXPECT_FALSE(view.isSelected(label, {document::ObjectKind::Text, {}, 1}));

    document::removeObjectsEdit(history, {texts[1]});
    EXPECT_FALSE(view.isSelected(label, {document::ObjectKind::Text, {}, 1}));
    EXPECT_TRUE(label.refsOf(view.selection).empty());
}

}  // namespace
}  // namespace labrix::render
