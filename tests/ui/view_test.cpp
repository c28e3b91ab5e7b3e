/*
 * Checks the view controls of the designer. The zoom buttons in the toolbar step through fixed
 * zoom levels and disable themselves at the end, with pixelsPerInch following the zoom as zoom *
 * 120 / 100. The 200 % preset scales the scroll positions and scroll bars. Hiding the rulers
 * shifts the window-to-label mapping by 20 pixels in every open label window and in any label
 * opened afterwards. Each test opens its windows through the DesignerTest fixture's newLabel.
 */
#include <QScrollBar>
#include <QToolBar>

#include "designer_fixture.h"
#include "ui/ruler_bar.h"

namespace labrix::ui::testing {
namespace {

using View = DesignerTest;

// Scroll bars are found by their accessible names, so the tests do not depend on the order of the
// window's children.
QScrollBar* scrollBar(LabelWindow& window, const char* name) {
    for (QScrollBar* bar : window.findChildren<QScrollBar*>())
        if (bar->accessibleName() == QLatin1String(name)) return bar;
    return nullptr;
}

TEST_F(View, ZoomButtonsStepUntilTheirEnd) {
    const QToolBar* viewBar = main->findChild<QToolBar*>(QStringLiteral("ToolBar3"));
    ASSERT_NE(viewBar, nullptr);
    const struct {
        const char* name;
        QAction* button;
        QAction* opposite;
        std::vector<std::int32_t> steps;
    } cases[] = {
        {"larger", actions().zoomIn, actions().zoomOut, {150, 200, 250, 300, 350, 400}},
        {"smaller", actions().zoomOut, actions().zoomIn, {75, 50, 30}},
    };
    // Each direction starts from a fresh label window, so the two cases do not depend on each
    // other's zoom.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabelWindow& window = newLabel();
        QWidget* button = viewBar->widgetForAction(c.button);
        ASSERT_NE(button, nullptr);
        for (const std::int32_t step : c.steps) {
            EXPECT_TRUE(c.button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(window.view().zoomPercent, step);
            // For example, 150 % gives 150 * 120 / 100 = 180 pixels per inch.
            EXPECT_EQ(window.pixelsPerInch(), step * 120 / 100);
            EXPECT_TRUE(c.opposite->isEnabled());
        }
        // After the last listed step the button is disabled, and clicking it leaves the zoom at
        // the last step.
        EXPECT_FALSE(c.button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(window.view().zoomPercent, c.steps.back());
    }
}

TEST_F(View, ZoomTo200DoublesTheScrollPositions) {
    LabelWindow& window = newLabel();
    const render::WindowView before = window.view();
    // A non-zero starting scroll position is needed, or doubling it could not be observed.
    ASSERT_GT(before.scrollX, 0);

    // zooms[3] is the 200 % preset, and triggering it also checks it.
    actions().zooms[3]->trigger();  // 200 %
    EXPECT_EQ(window.view().zoomPercent, 200);
    EXPECT_TRUE(actions().zooms[3]->isChecked());
    EXPECT_EQ(window.view().scrollX, 2 * before.scrollX);
    EXPECT_EQ(window.view().scrollY, 2 * before.scrollY);
    EXPECT_EQ(scrollBar(window, "Bildlauf waagerecht")->value(), window.view().scrollX);
    EXPECT_EQ(scrollBar(window, "Bildlauf senkrecht")->value(), window.view().scrollY);
}

TEST_F(View, HidingTheRulersMovesEveryLabel20PixelsUpAndLeft) {
    LabelWindow& first = newLabel();
    LabelWindow& second = newLabel();
    const editing::Rect origin{0, 0, 50, 30};
    const QPoint windowPoint(200, 150);
    const QRect shownAt = first.canvas().toWindow(origin);
    const editing::Point shownUnder = first.canvas().toLabel(windowPoint);

    // Without the rulers a label point is drawn 20 pixels further up and left, and a fixed window
    // point maps to label coordinates 20 larger.
    actions().rulers->setChecked(false);
    for (LabelWindow* window : {&first, &second}) {
        EXPECT_EQ(window->canvas().toWindow(origin), shownAt.translated(-20, -20));
        const editing::Point under = window->canvas().toLabel(windowPoint);
        EXPECT_EQ(under.x, shownUnder.x + 20);
        EXPECT_EQ(under.y, shownUnder.y + 20);
        EXPECT_TRUE(window->topRuler().isHidden());
        EXPECT_TRUE(window->leftRuler().isHidden());
    }
    // A label window created while the action is unchecked starts with its rulers hidden.
    EXPECT_TRUE(newLabel().topRuler().isHidden()) << "a new label takes the menu's check";

    // Checking the action again restores the original mapping in the existing windows.
    actions().rulers->setChecked(true);
    EXPECT_EQ(first.canvas().toWindow(origin), shownAt);
    EXPECT_FALSE(first.topRuler().isHidden());
}

}  // namespace
}  // namespace labrix::ui::testing
