/*
 * Checks that after each edit the canvas, which repaints only the area the edit touched, shows the
 * same image as a full repaint. Helpers insert a text through the edit history and grab the
 * canvas. The test builds overlapping shapes and a text, then runs a fixed list of edits in order.
 * Each edit's grab is compared with a grab taken after invalidate().
 */
#include <functional>

#include "designer_fixture.h"
#include "evaluation/object_content.h"

namespace labrix::ui::testing {
namespace {

using document::ObjectId;
using document::ObjectKind;
using Repaint = DesignerTest;

// Inserts the text through the history, as a user insert would, and returns its id so later edits
// can address it.
ObjectId addText(LabelWindow& window, const std::string& content, double x, double y) {
    document::TextObject text = document::firstTextTemplate();
    text.strings.Text = content;
    text.layout.XPos = x;
    text.layout.YPos = y;
    return document::insertObjects(window.history(), {{ObjectKind::Text, text}}).front();
}

// Renders the canvas widget into an image so two paints can be compared pixel for pixel.
QImage painted(LabelWindow& window) {
    return window.canvas().grab().toImage();
}

// After an edit the window paints only where it touched; the picture must be the one a whole
// repaint gives, also where other objects lie under or over the touched ones.
TEST_F(Repaint, AnEditPaintsWhatAWholeRepaintPaints) {
    LabelWindow& window = newLabel();
    const ObjectId below = addShape(window, {20, 20, 140, 90});
    const ObjectId text = addText(window, "Versand", 12.0, 8.0);
    const ObjectId above = addShape(window, {60, 40, 120, 120});
    const ObjectId spare = addShape(window, {200, 30, 260, 70});
    document::EditHistory& history = window.history();

    // A text changed as its settings dialog changes it, measured anew.
    const auto changeText = [&](ObjectId id,
                                const std::function<void(document::TextObject&)>& change) {
        // Copies the text's current record out of the document by its reference; `change` works on
        // that copy.
        document::TextObject record = std::get<document::TextObject>(
            document::recordsOf(window.document(), window.document().refOf(id).value()));
        change(record);
        // Remeasures after the change, so a longer or shorter text brings its new size into the
        // stored record.
        variables::refreshTextLayout(record, window.evaluation());
        // Goes through the history, so these edits count as normal undoable steps.
        document::applySettings(history, id, record);
    };
    const auto content = [&](std::string value) {
        changeText(text, [&](document::TextObject& t) { t.strings.Text = value; });
    };
    const auto duplicated = [&](std::int32_t value) {
        changeText(text, [&](document::TextObject& t) { t.layout.Duplizieren = value; });
    };
    // The edits run in this order, and each acts on what the previous one left. The undo brings
    // back the shape removed just before it, and "no longer duplicated" clears the 255 that
    // "duplicate" set.
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"move under the text", [&] { document::moveObjects(history, {above}, -6.0, -4.0); }},
        {"longer text", [&] { content("Versand nach Hamburg"); }},
        {"shorter text", [&] { content("V"); }},
        {"remove", [&] { document::removeObjectsEdit(history, {below}); }},
        {"undo the removal", [&] { history.undo(); }},
        {"insert over others",
         [&] {
             addShape(window, {10, 10, 80, 60});
         }},
        {"to the back",
         [&] { document::reorderObject(history, spare, document::OrderPlace::First); }},
        {"duplicate", [&] { duplicated(255); }},
        {"no longer duplicated", [&] { duplicated(0); }},
        {"move far", [&] { document::moveObjects(history, {spare}, -40.0, 20.0); }},
    };
    // One paint before the loop, so the first edit starts from a painted canvas.
    painted(window);
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        e.edit();
        const QImage afterEdit = painted(window);
        // Forces a whole repaint for the second grab, which the partial one must equal.
        window.canvas().invalidate();
        EXPECT_TRUE(afterEdit == painted(window));
    }
}

}  // namespace
}  // namespace labrix::ui::testing
