/*
 * Tests settleTextSettings, which turns the dialog's edited copy of a text into the copy that is
 * stored. For each source it keeps only the fields that source uses and takes the rest back from
 * the state before editing. It then fills Text from that source, sets Zeilen and remeasures. The
 * fixture gives text 1 ABCDEF and barcode 1 0012345 for copies and links to read, settles against
 * index 2 with a fixed clock, and measures with FakeMeasurer.
 */
#include "evaluation/text_settings.h"

#include <gtest/gtest.h>

#include "document/text_lines.h"
#include "evaluation/evaluation_doubles.h"
#include "support/temporary_directory.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace labrix::variables {
namespace {

using document::TextObject;
using testing::Slot;

// A fixed time gives date sources a known result: Datum 1 yields 05.03.2026.
constexpr base::LocalDateTime kNow{.year = 2026, .month = 3, .day = 5, .hour = 14, .minute = 35};

class TextSettings : public ::testing::Test {
protected:
    TextSettings() {
        label.addText("ABCDEF");
        label.addBarcode("0012345");
    }

    // The dialog's edit of a new text, settled.
    TextObject settled(TextObject edited, const std::optional<std::string>& fieldValue = {}) {
        // The edit is taken by value and changed in place, so each case starts from its own copy
        // and the caller's case table stays untouched.
        settleTextSettings(label.document, 2, before, edited, kNow, fieldValue, context);
        return edited;
    }

    testing::TestLabel label;
    testing::FakeMeasurer measurer;
    testing::TemporaryDirectory globals;
    EvaluationContext context{measurer, 300, globals.path()};
    // The template as the dialog opened; fields a source does not own are restored from it.
    TextObject before = document::firstTextTemplate();
};

TEST_F(TextSettings, FieldsTheChosenSourceDoesNotUseKeepTheirValues) {
    before.layout.ZaehlLaenge = 1;
    before.layout.Schritt = 3;
    before.strings.Bezeichnung = "alt";
    before.strings.Verknuepfungen[document::kConnectSlot] = Slot('T', 1);
    TextObject edited = before;
    edited.strings.Text = "0001";
    edited.layout.ZaehlLaenge = 4;
    edited.layout.Schritt = 9;
    edited.layout.Datum = 1;
    edited.layout.AddTage = 7;
    edited.strings.Bezeichnung = "neu";
    edited.strings.Verknuepfungen[document::kConnectSlot] = Slot('B', 1);
    // Static clears counter length and step to 0. Only the counter keeps the edited 4 and 9, only
    // the user source keeps the edited Bezeichnung, only the date source keeps Datum and AddTage,
    // and only the link keeps the edited slot; every other source gets back the values from
    // before.
    const struct {
        std::int32_t source;
        std::int32_t zaehlLaenge, schritt;
        const char* bezeichnung;
        char linkArt;
        std::int32_t datum, addTage;
    } cases[] = {
        {kSourceStatic, 0, 0, "alt", 'T', 0, 0}, {kSourceCounter, 4, 9, "alt", 'T', 0, 0},
        {kSourceUser, 1, 3, "neu", 'T', 0, 0},   {kSourceDatabase, 1, 3, "alt", 'T', 0, 0},
        {kSourceDate, 1, 3, "alt", 'T', 1, 7},   {kSourceLink, 1, 3, "alt", 'B', 0, 0},
        {kSourceGlobal, 1, 3, "alt", 'T', 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        edited.layout.Daten = c.source;
        const TextObject stored = settled(edited);
        EXPECT_EQ(stored.layout.ZaehlLaenge, c.zaehlLaenge);
        EXPECT_EQ(stored.layout.Schritt, c.schritt);
        EXPECT_EQ(stored.strings.Bezeichnung, c.bezeichnung);
        EXPECT_EQ(stored.strings.Verknuepfungen[document::kConnectSlot].Art, c.linkArt);
        EXPECT_EQ(stored.layout.Datum, c.datum);
        EXPECT_EQ(stored.layout.AddTage, c.addTage);
    }
}

TEST_F(TextSettings, TheContentComesFromTheSource) {
    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Preis", "9,99"));
    // The typed text survives only for a static source and for a database field without a value;
    // every other source replaces it.
    const auto text = [this](std::int32_t source, std::string typed = "getippt") {
        TextObject edited = before;
        edited.layout.Daten = source;
        edited.strings.Text = std::move(typed);
        return edited;
    };
    TextObject date = text(kSourceDate);
    date.layout.Datum = 1;
    TextObject timeCode = text(kSourceDate);
    timeCode.layout.Datum = 3;
    timeCode.layout.AddTage = 7;
    TextObject copy = text(kSourceCopy, "");
    // T1 from 1 for 3 gives ABC, and B1 from 6 for 5 gives 45 from 0012345, so the copy composes
    // to ABC45.
    copy.strings.Verknuepfungen[1] = Slot('T', 1, 1, 3);
    copy.strings.Verknuepfungen[2] = Slot('B', 1, 6, 5);
    TextObject copyOfNothing = text(kSourceCopy);
    copyOfNothing.strings.Verknuepfungen[1] = Slot('T', 5, 1, 3);
    TextObject linkFormatted = text(kSourceLink);
    linkFormatted.strings.Verknuepfungen[document::kConnectSlot] = Slot('B', 1);
    linkFormatted.layout.Feldwert = 3;
    TextObject linkToNothing = text(kSourceLink);
    linkToNothing.strings.Verknuepfungen[document::kConnectSlot] = Slot('G', 1);
    TextObject global = text(kSourceGlobal);
    global.strings.GlobalName = "Preis";
    TextObject field = text(kSourceDatabase);
    // Feldwert 1 turns the field value 0042 into 42.
    field.layout.Feldwert = 1;

    const struct {
        const char* what;
        TextObject edited;
        std::optional<std::string> fieldValue;
        std::string content;
        std::int32_t addTage;
    } cases[] = {
        {"as typed", text(kSourceStatic, "a\r\nb"), {}, "a\r\nb", 0},
        {"today", date, {}, "05.03.2026", 0},
        {"the time code adds no days", timeCode, {}, "N8", 0},
        {"pieces of other objects", copy, {}, "ABC45", 0},
        {"no piece at all", copyOfNothing, {}, "Fehler", 0},
        {"a linked barcode in the value format", linkFormatted, {}, "123,45", 0},
        {"a link to no text or barcode", linkToNothing, {}, "Fehler", 0},
        {"a global variable", global, {}, "9,99", 0},
        {"a field value in the value format", field, "0042", "42", 0},
        {"a field without a value", field, {}, "getippt", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextObject stored = settled(c.edited, c.fieldValue);
        EXPECT_EQ(stored.strings.Text, c.content);
        EXPECT_EQ(stored.layout.AddTage, c.addTage);
        // Zeilen is at least 1, while TextHoehe is 5 mm times the counted lines, so a\r\nb gives 2
        // lines and 10 mm.
        EXPECT_EQ(stored.layout.Zeilen, std::max(1, document::lineCount(c.content)));
        EXPECT_DOUBLE_EQ(stored.layout.TextHoehe, 5.0 * document::lineCount(c.content));
    }
}

}  // namespace
}  // namespace labrix::variables
