/*
 * Checks that the format dialog's sheet, database link and label group go into the document as one
 * undoable edit. A new orientation turns the label's contents a quarter for each step it lies
 * ahead of the old one, counting round through 4. On odd turns the label's width and height swap,
 * and so do the page margins.
 */
#include "editing/format_change.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/edits.h"
#include "editing/editing_fixture.h"

namespace labrix::editing {
namespace {

using document::ObjectId;
using document::ObjectKind;

class FormatChange : public testing::EditingTest {
protected:
    // A 100 by 60 mm page with a 40 by 20 label and margins of 1 at the top and 2 at the left, so
    // a quarter turn's effect on each value can be told apart.
    void SetUp() override {
        format::SheetFormat& sheet = doc.sheetFormat;
        sheet.SeitenBreite = 100;
        sheet.SeitenHoehe = 60;
        sheet.EtikettBreite = 40;
        sheet.EtikettHoehe = 20;
        sheet.AbstandSeiteOben = 1;
        sheet.AbstandSeiteLinks = 2;
    }

    FormatDialogResult result(std::int32_t orientation) const {
        // Starts from the document's own values, so each case changes only what it sets.
        FormatDialogResult dialog{doc.sheetFormat, doc.databaseLink, doc.labelGroup};
        dialog.sheet.Ausrichtung = orientation;
        return dialog;
    }
};

TEST_F(FormatChange, TheDialogsValuesAreOneUndoableEdit) {
    doc.databaseLink.databaseName = "artikel.db";
    // A full copy to compare with after undo.
    const document::LabelDocument before = doc;
    FormatDialogResult dialog = result(0);
    dialog.sheet.EtikettRundung = 7.5;
    dialog.link.Druckart = 1;
    dialog.link.MengeDefinieren = "3";
    dialog.labelGroup = {"/etiketten/b.etk=2"};

    const document::DocumentChange change = applyFormatDialog(history, dialog);

    EXPECT_TRUE(change.sheetFormatChanged);
    EXPECT_TRUE(change.linkChanged);
    EXPECT_EQ(+doc.sheetFormat.EtikettRundung, 7.5);
    EXPECT_EQ(doc.databaseLink.MengeDefinieren, "3");
    EXPECT_EQ(doc.labelGroup, dialog.labelGroup);
    EXPECT_EQ(history.undoCaption(), document::kFormatCaption);

    ASSERT_TRUE(history.undo());
    // The sheet format is compared byte for byte.
    EXPECT_EQ(std::memcmp(&doc.sheetFormat, &before.sheetFormat, sizeof before.sheetFormat), 0);
    EXPECT_EQ(doc.databaseLink, before.databaseLink);
    EXPECT_TRUE(doc.labelGroup.empty());
}

TEST_F(FormatChange, PrintingOneChosenRecordKeepsNoQuantityStartOrAutomaticPrint) {
    FormatDialogResult dialog = result(0);
    dialog.link.databaseName = "artikel.db";
    dialog.link.MengeDefinieren = "3";
    dialog.link.DatenAutomatisch = true;
    dialog.link.AbSatzDrucken = "2";
    dialog.link.AnzahlSaetze = "9";
    applyFormatDialog(history, dialog);
    EXPECT_EQ(doc.databaseLink.databaseName, "artikel.db");
    EXPECT_EQ(doc.databaseLink.MengeDefinieren, "");
    EXPECT_EQ(doc.databaseLink.AbSatzDrucken, "");
    EXPECT_EQ(doc.databaseLink.AnzahlSaetze, "");
    EXPECT_FALSE(doc.databaseLink.DatenAutomatisch);
}

struct TurnCase {
    std::int32_t from, to, turns;
};

TEST_F(FormatChange, ANewOrientationTurnsTheContentAsOftenAsItIsAhead) {
    for (const TurnCase& c : {TurnCase{0, 0, 0}, TurnCase{0, 1, 1}, TurnCase{1, 2, 1},
                              TurnCase{3, 1, 2}, TurnCase{1, 0, 3}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        doc.sheetFormat.Ausrichtung = c.from;
        // Each pass adds another text; the undo at its end takes back only that pass's dialog.
        const ObjectId text = add(ObjectKind::Text, {10, 20, 30, 5, 0});
        const render::ObjectBox was = placeOf(text);

        applyFormatDialog(history, result(c.to));

        // The orientation is the one chosen, and is not stepped again by the turns.
        EXPECT_EQ(doc.sheetFormat.Ausrichtung, c.to);
        // Turns are to minus from, counting round through 4: 3 to 1 gives 2, and 1 to 0 gives 3.
        EXPECT_EQ(placeOf(text).turn, c.turns);
        EXPECT_EQ(+doc.sheetFormat.EtikettBreite, c.turns % 2 == 0 ? 40.0 : 20.0);
        if (c.turns == 1) {
            // One turn maps 10, 20 to 20, 90: the new x is the old y, and the new y is the page
            // width 100 less the old x.
            EXPECT_EQ(placeOf(text).x, was.y);
            EXPECT_EQ(placeOf(text).y, 100 - was.x);
            // The top margin takes the former left margin, 2.
            EXPECT_EQ(+doc.sheetFormat.AbstandSeiteOben, 2.0);
        }
        history.undo();
        EXPECT_EQ(placeOf(text).x, was.x);
        EXPECT_EQ(doc.sheetFormat.Ausrichtung, c.from);
    }
}

}  // namespace
}  // namespace labrix::editing
