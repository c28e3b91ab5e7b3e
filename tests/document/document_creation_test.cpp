/*
 * These tests check addObject, which places a new text, barcode, graphic, shape or format frame at
 * a given position. They use the editing fixture's test dialogs, listener, messages and history. A
 * new object starts from the kind's template, which the last accepted edit updates, minus its
 * identity fields, and is added on top of the drawing order only if its dialog is accepted. Full
 * tables and a full drawing order refuse with a message before any dialog is shown.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "document/edits.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

using testing::ref;

class DocumentCreation : public testing::DocumentEditing {};

// The new text becomes the first text but is drawn after the barcode already loaded. The accepted
// dialog values also become the text template, byte for byte.
TEST_F(DocumentCreation, AcceptedTextTakesTheTemplateAndGoesOnTop) {
    load(ObjectKind::Barcode, BarcodeObject{});
    dialogs.changeText = [](TextObject& t) {
        t.strings.Text = "Preis";
        t.layout.Farbe = 0x0000FF;
    };
    const ObjectId added = addObject(history, ports, ObjectKind::Text, 10.0, 20.0);
    ASSERT_EQ(indexOf(added), 1);

    EXPECT_EQ(dialogs.shown, "T");
    EXPECT_EQ(doc.order,
              (std::vector<ObjectRef>{ref(ObjectKind::Barcode, 1), ref(ObjectKind::Text, 1)}));
    const TextObject& text = doc.text(1);
    EXPECT_EQ(text.strings.Text, "Preis");
    EXPECT_EQ(text.layout.Farbe, 0x0000FF);
    EXPECT_EQ(testing::packed(text.layout.XPos), 10.0);
    EXPECT_EQ(testing::packed(text.layout.YPos), 20.0);
    EXPECT_EQ(text.strings.FormatString, "\x80 ###,##0.00");
    EXPECT_EQ(testing::bytesOf(text.layout), testing::bytesOf(doc.templates.text.layout));
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0].inserted, std::vector<ObjectId>{added});
}

// The line count is the number of CRLF-separated pieces, so a trailing CRLF adds an empty line (3
// for "a\r\nb\r\n"). An empty text has 0 lines.
TEST_F(DocumentCreation, InitialTextSetsTheLineCount) {
    struct Case {
        std::string_view text;
        std::int32_t lines;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"eins", 1}, Case{"eins\r\nzwei", 2}, Case{"a\r\nb\r\n", 3}}) {
        SCOPED_TRACE(c.text);
        TextObject shown;
        dialogs.changeText = [&](TextObject& t) { shown = t; };
        addObject(history, ports, ObjectKind::Text, 0.0, 0.0, c.text);
        EXPECT_EQ(shown.strings.Text, c.text);
        EXPECT_EQ(shown.layout.Zeilen, c.lines);
    }
}

// Editing the first text makes its settings the template for the next one. Content fields, the
// duplicate setting and the line count are reset, and the format string goes back to the default
// seen in the first test.
TEST_F(DocumentCreation, NewTextKeepsTheLastSettingsButNotTheContentOrTheFontBlock) {
    TextObject first;
    first.layout.SchriftGroesse = 8.0;
    first.layout.Farbe = 0x00FF00;
    first.layout.Daten = 3;
    first.layout.Duplizieren = 255;
    first.strings.Text = "alt";
    first.strings.Bezeichnung = "Frage";
    first.strings.GlobalName = "G";
    first.strings.Datenfeld = "ARTNR";
    first.strings.FormatString = "0.0";
    std::memcpy(first.strings.Schrift.LogFont.lfFaceName, "Courier New", sizeof "Courier New");
    load(ObjectKind::Text, first);
    ASSERT_TRUE(editObject(history, ports, idOf(ObjectKind::Text, 1)));
    EXPECT_EQ(dialogs.objectIndex, 1);

    TextObject offered;
    dialogs.changeText = [&](TextObject& t) { offered = t; };
    ASSERT_EQ(indexOf(addObject(history, ports, ObjectKind::Text, 3.0, 4.0)), 2);
    EXPECT_EQ(dialogs.objectIndex, 2) << "the dialog of a new text is told the place it takes";

    EXPECT_EQ(testing::packed(offered.layout.SchriftGroesse), 8.0);
    EXPECT_EQ(offered.layout.Farbe, 0x00FF00);
    EXPECT_EQ(offered.layout.Daten, 3);
    EXPECT_EQ(offered.layout.Duplizieren, 0);
    EXPECT_EQ(offered.layout.Zeilen, 0);
    EXPECT_STREQ(offered.strings.Schrift.LogFont.lfFaceName, "Courier New");
    for (const std::string* emptied : {&offered.strings.Text, &offered.strings.Bezeichnung,
                                       &offered.strings.GlobalName, &offered.strings.Datenfeld}) {
        EXPECT_TRUE(emptied->empty());
    }
    EXPECT_EQ(offered.strings.FormatString, "\x80 ###,##0.00");

    // Each text owns its font: changing one leaves the other alone.
    doc.text(2).strings.Schrift.LogFont.lfFaceName[0] = 'X';
    EXPECT_STREQ(doc.text(1).strings.Schrift.LogFont.lfFaceName, "Courier New");
}

// A new barcode keeps the type and name of the last one but drops its data and Reserve216. A new
// graphic keeps its width but drops the picture, the rotation, the no-print flag, the alignment
// and the frame number. Both take the clicked position.
TEST_F(DocumentCreation, NewBarcodeAndGraphicDropTheIdentityOfTheLastOne) {
    BarcodeObject barcode;
    barcode.layout.BarTyp = 7;
    barcode.strings.BarcodeDaten = "4006381333931";
    barcode.strings.Name = "kept";
    barcode.strings.Reserve216 = 5;
    load(ObjectKind::Barcode, barcode);
    GraphicObject graphic;
    graphic.layout.Drehrichtung = 2;
    graphic.layout.NichtDrucken = 1;
    graphic.layout.Breite = 30.0;
    graphic.strings.Ausrichten.Ausrichten = 1;
    graphic.strings.RahmenNr = 2;
    graphic.picture = Picture{Picture::Format::Bmp, "BM", 1, 1};
    load(ObjectKind::Graphic, graphic);
    ASSERT_TRUE(editObject(history, ports, idOf(ObjectKind::Barcode, 1)));
    ASSERT_TRUE(editObject(history, ports, idOf(ObjectKind::Graphic, 1)));

    BarcodeObject offeredBarcode;
    dialogs.changeBarcode = [&](BarcodeObject& b) { offeredBarcode = b; };
    GraphicObject offeredGraphic;
    dialogs.changeGraphic = [&](GraphicObject& g) { offeredGraphic = g; };
    addObject(history, ports, ObjectKind::Barcode, 1.0, 2.0);
    addObject(history, ports, ObjectKind::Graphic, 1.0, 2.0);

    EXPECT_EQ(offeredBarcode.layout.BarTyp, 7);
    EXPECT_TRUE(offeredBarcode.strings.BarcodeDaten.empty());
    EXPECT_EQ(offeredBarcode.strings.Name, "kept");
    EXPECT_EQ(offeredBarcode.strings.Reserve216, 0);
    EXPECT_EQ(testing::packed(offeredBarcode.layout.XPos), 1.0);
    EXPECT_TRUE(offeredGraphic.picture.empty());
    EXPECT_EQ(offeredGraphic.layout.Drehrichtung, 0);
    EXPECT_EQ(offeredGraphic.layout.NichtDrucken, 0);
    EXPECT_EQ(testing::packed(offeredGraphic.layout.Breite), 30.0);
    EXPECT_EQ(offeredGraphic.strings.Ausrichten.Ausrichten, 0);
    EXPECT_EQ(offeredGraphic.strings.RahmenNr, 0);
    EXPECT_EQ(testing::packed(offeredGraphic.layout.YPos), 2.0);
}

// The changed edited shape does not carry over: the offered shape equals newShape at the clicked
// position, byte for byte.
TEST_F(DocumentCreation, NewShapeStartsFromTheNewShapeValues) {
    OBJEKTZEICHEN old = newShape(0.0, 0.0);
    old.Typ = 2;
    old.Gefuellt = 1;
    load(ObjectKind::Shape, old);
    ASSERT_TRUE(editObject(history, ports, idOf(ObjectKind::Shape, 1)));

    OBJEKTZEICHEN offered;
    dialogs.changeShape = [&](OBJEKTZEICHEN& o) { offered = o; };
    addObject(history, ports, ObjectKind::Shape, 6.0, 9.0);
    EXPECT_EQ(testing::bytesOf(offered), testing::bytesOf(newShape(6.0, 9.0)));
}

// objectBytes covers every loaded record, including the text's link. For each kind a cancelled
// dialog must return id 0 and leave the bytes unchanged. dialogs.shown collects one letter per
// dialog shown.
TEST_F(DocumentCreation, CancelledDialogLeavesEverythingAsItWas) {
    TextObject text;
    text.strings.Verknuepfungen[11] = VERKNUEPFUNG{'B', {}, 1, 0, 0};
    load(ObjectKind::Text, text);
    load(ObjectKind::Barcode, BarcodeObject{});
    load(ObjectKind::Graphic, GraphicObject{});
    load(ObjectKind::Shape, OBJEKTZEICHEN{});
    load(ObjectKind::Frame, FORMATZEICHEN{});
    const std::string before = testing::objectBytes(doc);
    const ObjectTemplates templatesBefore = doc.templates;

    dialogs.accept = false;
    dialogs.changeText = [](TextObject& t) { t.layout.Farbe = 0x123456; };
    dialogs.changeShape = [](OBJEKTZEICHEN& o) { o.Typ = 1; };
    for (const ObjectKind kind :
         {ObjectKind::Text, ObjectKind::Barcode, ObjectKind::Graphic, ObjectKind::Shape}) {
        SCOPED_TRACE(kindLetter(kind));
        EXPECT_EQ(addObject(history, ports, kind, 1.0, 1.0, "Text"), 0);
        EXPECT_EQ(testing::objectBytes(doc), before);
    }
    EXPECT_EQ(dialogs.shown, "TBGO");
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FALSE(history.canUndo());
    // What the cancelled dialog did never reaches the template.
    EXPECT_EQ(doc.templates.text.layout.Farbe, templatesBefore.text.layout.Farbe);
    EXPECT_EQ(doc.templates.shape.Typ, 0);
}

// A format frame is added at once from newFormatFrame, without any dialog.
TEST_F(DocumentCreation, FormatFrameNeedsNoDialog) {
    const ObjectId added = addObject(history, ports, ObjectKind::Frame, 12.0, 8.0);
    ASSERT_EQ(indexOf(added), 1);
    EXPECT_EQ(dialogs.shown, "");
    EXPECT_EQ(testing::bytesOf(doc.frame(1)), testing::bytesOf(newFormatFrame(12.0, 8.0)));
    EXPECT_EQ(doc.order, (std::vector<ObjectRef>{ref(ObjectKind::Frame, 1)}));
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0].inserted, std::vector<ObjectId>{added});
}

// appendLoadedObject returns 0 once the kind's table is full, which ends the fill loop. After
// that, addObject must refuse with one message and without showing a dialog.
TEST_F(DocumentCreation, FullKindTableRefusesWithAMessageAndChangesNothing) {
    struct Case {
        ObjectKind kind;
        LoadedRecords records;
    };
    for (const Case& c :
         {Case{ObjectKind::Text, TextObject{}}, Case{ObjectKind::Barcode, BarcodeObject{}},
          Case{ObjectKind::Graphic, GraphicObject{}}, Case{ObjectKind::Shape, OBJEKTZEICHEN{}},
          Case{ObjectKind::Frame, FORMATZEICHEN{}}}) {
        SCOPED_TRACE(kindLetter(c.kind));
        doc = LabelDocument{};
        messages.shown.clear();
        while (doc.appendLoadedObject(c.kind, c.records) != 0) {
            doc.order.push_back(ref(c.kind, doc.objectCount(c.kind)));
        }
        const std::string before = testing::objectBytes(doc);

        EXPECT_EQ(addObject(history, ports, c.kind, 1.0, 1.0), 0);
        EXPECT_EQ(testing::objectBytes(doc), before);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "Die maximale Anzahl an Objekten dieser Art ist erreicht!");
    }
    EXPECT_EQ(dialogs.shown, "");
}

// 199 frames plus one text fill the 200 places of the drawing order. Each of the four kinds with a
// dialog is then refused with its own message.
TEST_F(DocumentCreation, FullDrawingOrderRefusesEveryKind) {
    for (int i = 0; i < 199; ++i) load(ObjectKind::Frame, FORMATZEICHEN{});
    load(ObjectKind::Text, TextObject{});
    ASSERT_EQ(doc.orderCount(), 200);
    const std::string before = testing::objectBytes(doc);

    for (const ObjectKind kind :
         {ObjectKind::Text, ObjectKind::Barcode, ObjectKind::Graphic, ObjectKind::Shape}) {
        EXPECT_EQ(addObject(history, ports, kind, 1.0, 1.0), 0);
    }
    EXPECT_EQ(testing::objectBytes(doc), before);
    EXPECT_EQ(dialogs.shown, "");
    ASSERT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(messages.shown[0].text,
              "Die maximale Anzahl von 200 Objekten auf einem Etikett ist erreicht!");
}

}  // namespace
}  // namespace labrix::document
