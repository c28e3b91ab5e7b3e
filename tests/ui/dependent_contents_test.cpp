/*
 * Checks that a text whose content copies another text takes over the other's new content in the
 * same edit that changes it, and that one undo reverts both. Both texts and the copy's link are
 * set up inside a single history run. The new settings are then applied through the window's
 * dependents port, and the resulting change must list the copy among the changed objects.
 */
#include "designer_fixture.h"
#include "variables/source_kind.h"

namespace labrix::ui {
namespace {

using testing::DesignerTest;

class DependentContents : public DesignerTest {};

// A text from the first template with the given content and content source, where the default
// source is 0.
document::TextObject textOf(std::string_view content, std::int32_t source = 0) {
    document::TextObject text = document::firstTextTemplate();
    text.strings.Text = content;
    text.layout.Daten = source;
    return text;
}

TEST_F(DependentContents, ATextThatCopiesAnotherFollowsItsNewSettingsInTheSameEdit) {
    LabelWindow& window = newLabel();
    // Both texts are appended and ordered in one edit. The lookups below find them as texts 1 and
    // 2.
    window.history().run("Einfügen", [](document::LabelDocument& label) {
        for (const document::TextObject& text :
             {textOf("ABC"), textOf("", variables::kSourceCopy)}) {
            const std::int32_t index = label.appendLoadedObject(document::ObjectKind::Text, text);
            label.order.push_back({document::ObjectKind::Text, {}, index});
        }
        // Link slot 1 of the copy is given kind 'T' and Nummer 1, pointing it at text 1, the text
        // whose settings change below.
        document::VERKNUEPFUNG& slot = label.text(2).strings.Verknuepfungen[1];
        slot.Art = 'T';
        slot.Nummer = 1;
        slot.Von = 1;
        slot.Anzahl = 3;
    });
    const document::ObjectId source = window.document().idOf({document::ObjectKind::Text, {}, 1});
    const document::ObjectId copy = window.document().idOf({document::ObjectKind::Text, {}, 2});

    // The dependents port is passed so that applySettings also updates the texts that follow the
    // changed one, within the same edit.
    const document::DocumentChange change = document::applySettings(
        window.history(), source, textOf("XYZ"), window.editingPorts().dependents);
    EXPECT_EQ(window.document().text(2).strings.Text, "XYZ");
    EXPECT_NE(std::find(change.changed.begin(), change.changed.end(), copy), change.changed.end());

    window.undo();
    EXPECT_EQ(window.document().text(1).strings.Text, "ABC");
    // After undo, the copy no longer shows "XYZ"; the test checks only that, not which text it
    // shows instead.
    EXPECT_NE(window.document().text(2).strings.Text, "XYZ");
}

}  // namespace
}  // namespace labrix::ui
