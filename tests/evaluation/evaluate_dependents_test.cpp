/*
 * Tests the pass that recomputes objects whose content comes from other objects or from global
 * variables. composeContent builds copy-source contents from slot pieces. evaluateDependents walks
 * the drawing order once and returns what it repainted, while evaluateDependentsOf refreshes only
 * what follows one changed object. The fixture joins a TestLabel, a FakeMeasurer and a temporary
 * global-variable directory in one EvaluationContext, and results are read from the document
 * tables. Because a pass runs once in drawing order, an object sees earlier objects as the pass
 * left them and later ones as they were before it.
 */
#include "evaluation/evaluate_dependents.h"

#include <gtest/gtest.h>

#include "evaluation/compose_content.h"
#include "evaluation/evaluation_doubles.h"
#include "support/temporary_directory.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace {

using namespace labrix::variables;
using labrix::document::ObjectKind;
using labrix::document::ObjectRef;
using labrix::testing::Slot;

ObjectRef Ref(ObjectKind kind, std::int32_t index) {
    return {.kind = kind, .index = index};
}

class EvaluateDependentsTest : public ::testing::Test {
protected:
    labrix::testing::TestLabel label;
    labrix::testing::FakeMeasurer measurer;
    labrix::testing::TemporaryDirectory globals;
    EvaluationContext context{measurer, 120, globals.path()};

    labrix::document::LabelDocument& doc() { return label.document; }
    // With no changed object the pass treats every dependent as due, as the repaint cases show.
    std::vector<ObjectRef> evaluate(std::optional<ObjectRef> changed = std::nullopt) {
        return evaluateDependents(doc(), changed, context);
    }
};

TEST_F(EvaluateDependentsTest, CopySlotsTakePiecesOfOtherContents) {
    label.addText("ABCDEF");
    label.addBarcode("4006381333931");
    label.addText("");  // text 2, empty
    // Von at or below 1 starts at the first character, and an Anzahl past the end is cut to what
    // remains: Von 4 with Anzahl 99 on ABCDEF gives DEF. A missing, empty or non-T/B source adds
    // nothing.
    const struct {
        const char* what;
        labrix::document::VERKNUEPFUNG slot;
        const char* piece;
    } cases[] = {
        {"from the first character", Slot('T', 1, 1, 3), "ABC"},
        {"Von 0 counts as 1", Slot('T', 1, 0, 2), "AB"},
        {"a negative Von too", Slot('T', 1, -4, 2), "AB"},
        {"from the middle", Slot('B', 1, 5, 4), "3813"},
        {"Anzahl past the end copies the rest", Slot('T', 1, 4, 99), "DEF"},
        {"a start past the end adds nothing", Slot('T', 1, 7, 2), ""},
        {"Anzahl 0 adds nothing", Slot('T', 1, 1, 0), ""},
        {"an empty content adds nothing", Slot('T', 2, 1, 5), ""},
        {"an object that does not exist", Slot('B', 2, 1, 5), ""},
        {"a slot of another kind", Slot('G', 1, 1, 5), ""},
    };
    auto& copy = label.addText("", kSourceCopy);
    // Slot 1 always takes F, the sixth character of text 1, so each result is F followed by the
    // case's slot 2 piece; slots are joined in index order.
    copy.strings.Verknuepfungen[1] = Slot('T', 1, 6, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc().text(3).strings.Verknuepfungen[2] = c.slot;
        // No changed object is passed, so only the composed text is compared.
        EXPECT_EQ(composeContent(doc(), Ref(ObjectKind::Text, 3), std::nullopt).text,
                  std::string("F") + c.piece);
    }
}

TEST_F(EvaluateDependentsTest, ComposedContentDependsOnTheObjectItsSlotsName) {
    auto& copy = label.addText("", kSourceCopy);
    // Slot 10 names barcode 2, which does not exist, yet the flag is set for it: dependsOnChanged
    // compares the slot's letter and number with the reference, and a different kind or index
    // clears it.
    copy.strings.Verknuepfungen[10] = Slot('B', 2);
    const ObjectRef self{.kind = ObjectKind::Text, .index = 1};
    EXPECT_TRUE(composeContent(doc(), self, Ref(ObjectKind::Barcode, 2)).dependsOnChanged);
    EXPECT_FALSE(composeContent(doc(), self, Ref(ObjectKind::Text, 2)).dependsOnChanged);
    EXPECT_FALSE(composeContent(doc(), self, Ref(ObjectKind::Barcode, 1)).dependsOnChanged);
}

TEST_F(EvaluateDependentsTest, LinkedTextTakesTheContentInItsValueFormat) {
    label.addBarcode("0012345");
    label.addText("Zeile 1\r\nZeile 2");
    // An empty slot, a graphic or a missing object gives Fehler, and neither Feldwert 2 nor 6
    // reshapes that marker.
    const struct {
        const char* what;
        labrix::document::VERKNUEPFUNG slot;
        std::int32_t feldwert;
        const char* content;
        std::int32_t zeilen;
    } cases[] = {
        {"a barcode", Slot('B', 1), 0, "0012345", 1},
        {"a barcode as number with 2 decimals", Slot('B', 1), 3, "123,45", 1},
        {"a barcode in free format", Slot('B', 1), 6, "\x80 12.345,00", 1},
        {"a text with its lines", Slot('T', 1), 0, "Zeile 1\r\nZeile 2", 2},
        {"an empty slot", Slot(0, 1), 0, "Fehler", 1},
        {"a graphic", Slot('G', 1), 0, "Fehler", 1},
        {"a barcode that does not exist", Slot('B', 7), 0, "Fehler", 1},
        {"the error marker is never formatted", Slot('B', 7), 2, "Fehler", 1},
        {"... not even freely", Slot('B', 7), 6, "Fehler", 1},
    };
    // The linked text becomes text 2, after barcode 1 and text 1; slot 11 is the slot it follows.
    auto& linked = label.addText("alt", kSourceLink);
    linked.strings.FormatString = "\x80 #,##0.00";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& text = doc().text(2);
        text.strings.Verknuepfungen[11] = c.slot;
        text.layout.Feldwert = c.feldwert;
        // Zeilen is forced to 9 each time, so the expected 1 or 2 proves the pass recounts lines
        // from the CRLFs.
        text.layout.Zeilen = 9;
        evaluate();
        EXPECT_EQ(text.strings.Text, c.content);
        EXPECT_EQ(text.layout.Zeilen, c.zeilen);
    }
}

TEST_F(EvaluateDependentsTest, LinkedBarcodeTakesTheContentUnformattedWithItsLength) {
    // Feldwert 3 on the source text does not reach the barcode: it gets 0012345 raw, and
    // DatenLaenge is its 7 characters.
    label.addText("0012345").layout.Feldwert = 3;
    auto& barcode = label.addBarcode("1", kSourceLink, 6);
    barcode.strings.Verknuepfungen[11] = Slot('T', 1);
    evaluate();
    EXPECT_EQ(doc().barcode(1).strings.BarcodeDaten, "0012345");
    EXPECT_EQ(doc().barcode(1).layout.DatenLaenge, 7);
}

TEST_F(EvaluateDependentsTest, OnePassInDrawingOrder) {
    // Text 1 copies text 2 and text 2 copies text 1; text 1 comes first in the drawing order.
    label.addText("a", kSourceCopy).strings.Verknuepfungen[1] = Slot('T', 2, 1, 5);
    label.addText("b", kSourceCopy).strings.Verknuepfungen[1] = Slot('T', 1, 1, 5);
    doc().text(1).strings.Verknuepfungen[2] = Slot('T', 3, 1, 5);
    doc().text(2).strings.Verknuepfungen[2] = Slot('T', 3, 1, 5);
    // Text 3 is static, so the pass never rewrites it and each copy just appends its +.
    label.addText("+");
    evaluate();
    EXPECT_EQ(doc().text(1).strings.Text, "b+");   // text 2 as it was before the pass
    EXPECT_EQ(doc().text(2).strings.Text, "b++");  // text 1 as the pass left it
    // Each call is one pass that starts from the last results: text 1 now takes text 2's b++ plus
    // +, giving b+++.
    evaluate();
    EXPECT_EQ(doc().text(1).strings.Text, "b+++");
}

TEST_F(EvaluateDependentsTest, GlobalVariableFields) {
    // The context reads global variables from this temporary directory, so values written here are
    // what the pass finds.
    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Zwei", "Erste\r\nZweite"));
    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Leer", ""));
    // An empty variable gives an empty text that still counts as 1 line; a missing name and a name
    // with a path step both give Fehler.
    const struct {
        const char* name;
        const char* content;
        std::int32_t zeilen;
    } cases[] = {
        {"Zwei", "Erste\r\nZweite", 2},
        {"Leer", "", 1},
        {"Fehlt", "Fehler", 1},
        {"../Zwei", "Fehler", 1},
    };
    label.addText("alt", kSourceGlobal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc().text(1).strings.GlobalName = c.name;
        evaluate();
        EXPECT_EQ(doc().text(1).strings.Text, c.content);
        EXPECT_EQ(doc().text(1).layout.Zeilen, c.zeilen);
    }
}

TEST_F(EvaluateDependentsTest, EveryRecomputedTextIsMeasuredAgain) {
    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Lager", "Halle 7"));
    label.addText("1234", kSourceStatic);
    label.addText("", kSourceGlobal).strings.GlobalName = "Lager";
    // The counter's GlobalName points at Lager, yet its own 0001 stays; it is still remeasured, 4
    // characters giving 8 mm.
    auto& counter = label.addText("0001", kSourceCounter);
    counter.layout.Global = 1;
    counter.strings.GlobalName = "Lager";
    label.addText("", kSourceCopy);  // composes to nothing
    evaluate();
    EXPECT_EQ(doc().text(1).layout.TextBreite, 0.0);  // not a dependent
    // Halle 7 has 7 characters, so 14 mm wide, and one line, so 5 mm high.
    EXPECT_EQ(doc().text(2).layout.TextBreite, 14.0);
    EXPECT_EQ(doc().text(2).layout.TextHoehe, 5.0);
    EXPECT_EQ(doc().text(3).strings.Text, "0001");  // the counter protocol reads it, not this
    EXPECT_EQ(doc().text(3).layout.TextBreite, 8.0);
    EXPECT_EQ(doc().text(4).layout.TextBreite, 1.0);  // nothing measured is never below 1
    EXPECT_EQ(doc().text(4).layout.TextHoehe, 1.0);
}

TEST_F(EvaluateDependentsTest, RepaintsDependentsOfTheChangedObjectOrAllWithoutOne) {
    label.addText("x");
    label.addText("", kSourceLink).strings.Verknuepfungen[11] = Slot('T', 1);
    label.addText("", kSourceCopy).strings.Verknuepfungen[3] = Slot('B', 1, 1, 1);
    label.addText("", kSourceGlobal);
    label.addBarcode("1", kSourceLink).strings.Verknuepfungen[11] = Slot('B', 1);
    // With no changed object, every dependent in drawing order is returned and static text 1 is
    // left out. For text 1 only its link follows. For barcode 1 the copy that slices it follows,
    // and so does the barcode that links to itself. Text 3 has no dependents.
    const struct {
        std::optional<ObjectRef> changed;
        std::vector<ObjectRef> repainted;
    } cases[] = {
        {std::nullopt,
         {Ref(ObjectKind::Text, 2), Ref(ObjectKind::Text, 3), Ref(ObjectKind::Text, 4),
          Ref(ObjectKind::Barcode, 1)}},
        {Ref(ObjectKind::Text, 1), {Ref(ObjectKind::Text, 2)}},
        {Ref(ObjectKind::Barcode, 1), {Ref(ObjectKind::Text, 3), Ref(ObjectKind::Barcode, 1)}},
        {Ref(ObjectKind::Text, 3), {}},
    };
    for (const auto& c : cases) {
        // Each case is traced by kind letter and index, or by none.
        SCOPED_TRACE(c.changed ? labrix::document::kindLetter(c.changed->kind) +
                                     std::to_string(c.changed->index)
                               : "none");
        EXPECT_EQ(evaluate(c.changed), c.repainted);
    }
}

TEST_F(EvaluateDependentsTest, NegativeIndexChangesNothing) {
    label.addText("x");
    label.addText("alt", kSourceLink).strings.Verknuepfungen[11] = Slot('T', 1);
    // Index -1 names no object, so the pass returns nothing and the link to text 1 keeps its old
    // alt.
    EXPECT_TRUE(evaluate(Ref(ObjectKind::Text, -1)).empty());
    EXPECT_EQ(doc().text(2).strings.Text, "alt");
}

// UCC/EAN-128 (17) and the GS1 types, GS1 DataMatrix (28) and DataBar (32) among them; QR Code
// (26) takes the content as it is.
TEST_F(EvaluateDependentsTest, AiGroupBarcodesGetTheirCheckDigitsRefreshed) {
    // The slots compose (01) plus 13 digits. Types 17, 28 and 32 refresh to 14 digits ending in 1,
    // with DatenLaenge following; type 26 keeps the 17 composed characters.
    const struct {
        std::int32_t barTyp;
        const char* content;
    } cases[] = {{17, "(01)04012345678901"},
                 {28, "(01)04012345678901"},
                 {32, "(01)04012345678901"},
                 {26, "(01)0401234567890"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barTyp);
        // A fresh label for each case restarts the indices at 1, so the barcode is always barcode
        // 1.
        label = labrix::testing::TestLabel();
        label.addText("(01)");
        label.addText("0401234567890");
        auto& barcode = label.addBarcode("", kSourceCopy, c.barTyp);
        barcode.strings.Verknuepfungen[1] = Slot('T', 1, 1, 99);
        barcode.strings.Verknuepfungen[2] = Slot('T', 2, 1, 99);
        evaluate();
        EXPECT_EQ(doc().barcode(1).strings.BarcodeDaten, c.content);
        EXPECT_EQ(doc().barcode(1).layout.DatenLaenge, std::string_view(c.content).size());
    }
}

// After a dialog's OK the edited object keeps what the dialog settled, even when it copies from
// itself; what copies from it follows.
TEST_F(EvaluateDependentsTest, AcceptedSettingsKeepTheChangedObjectsOwnContent) {
    auto& self = label.addText("Fehler", kSourceCopy);
    self.strings.Verknuepfungen[1] = Slot('T', 1, 1, 2);
    auto& follower = label.addText("", kSourceCopy);
    follower.strings.Verknuepfungen[1] = Slot('T', 1, 1, 3);
    // Text 1's own slot would copy Fe, but the pass started from text 1 keeps its Fehler and only
    // the follower takes Feh from it.
    evaluateDependentsOf(doc(), Ref(ObjectKind::Text, 1), context);
    EXPECT_EQ(doc().text(1).strings.Text, "Fehler");
    EXPECT_EQ(doc().text(2).strings.Text, "Feh");
    evaluate();
    EXPECT_EQ(doc().text(1).strings.Text, "Fe") << "the whole pass takes the copy anew";
}

}  // namespace
