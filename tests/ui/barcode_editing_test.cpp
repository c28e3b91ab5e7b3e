// The barcode dialog as the designer opens it over a label: inserting, editing, cancelling, the
// content from the source, and what a saved label keeps.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "control_lookup.h"
#include "designer_fixture.h"
#include "document/label_file.h"
#include "document/object_record_io.h"
#include "document/templates.h"
#include "objects/barcode_types.h"
#include "session/label_loading.h"
#include "support/scripted_messages.h"
#include "ui/barcode_dialog.h"
#include "ui/colour_square.h"
#include "ui/copy_slot_grid.h"
#include "ui/millimetre_box.h"

namespace labrix::ui::testing {
namespace {

using BarcodeEditing = DesignerTest;
using document::ObjectKind;

DialogAnswers::Answer okAfter(std::function<void(BarcodeDialog&)> fill) {
    return answerAs<BarcodeDialog>([fill = std::move(fill)](BarcodeDialog& dialog) {
        fill(dialog);
        dialog.accept();
    });
}

QLineEdit& dataOf(BarcodeDialog& dialog) {
    return control<QLineEdit>(dialog, QStringLiteral("Daten"));
}

document::ObjectId addBarcode(LabelWindow& window, int type, const std::string& data,
                              std::int32_t darstellung = 1) {
    document::BarcodeObject barcode = document::firstBarcodeTemplate();
    barcode.layout.BarTyp = type + 1;
    barcode.layout.Darstellung = darstellung;
    barcode.layout.XPos = 10.0;
    barcode.layout.YPos = 10.0;
    barcode.strings.BarcodeDaten = data;
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(data.size());
    return document::insertObjects(window.history(), {{ObjectKind::Barcode, barcode}}).front();
}

// Inserts a text object directly, as a source the barcode can copy from or link to.
document::ObjectId addText(LabelWindow& window, const std::string& content) {
    document::TextObject text = document::firstTextTemplate();
    text.strings.Text = content;
    text.layout.XPos = 10.0;
    text.layout.YPos = 40.0;
    return document::insertObjects(window.history(), {{ObjectKind::Text, text}}).front();
}

// Opening an existing object's dialog needs it to be the only selection. editFirstSelected then
// shows the dialog, so a DialogAnswers answer must already be waiting.
void edit(LabelWindow& window, document::ObjectId id) {
    window.selectObjects({id});
    window.editFirstSelected();
}

// Serializes one barcode record into a string so records from two documents can be compared byte
// for byte. The index is 1-based among the label's barcodes.
std::string recordBytes(const document::LabelDocument& label, std::int32_t index) {
    std::string bytes;
    base::ByteWriter out(bytes);
    document::writeObjectRecord(label, {ObjectKind::Barcode, {}, index}, out);
    return bytes;
}

// addObject opens the dialog, so the answer is queued first. Twelve digits are typed and thirteen
// are stored: the stored data ends in one digit more than was typed, and DatenLaenge counts all
// 13.
TEST_F(BarcodeEditing, ANewBarcodeTakesWhatItsDialogSays) {
    LabelWindow& window = newLabel();
    QString caption;
    DialogAnswers answers({okAfter([&caption](BarcodeDialog& dialog) {
        caption = dialog.windowTitle();
        QTest::keyClicks(&dataOf(dialog), QStringLiteral("400638133393"));
    })});
    const document::ObjectId id =
        document::addObject(window.history(), window.editingPorts(), ObjectKind::Barcode, 12, 30);
    ASSERT_NE(id, 0);
    EXPECT_EQ(caption, QStringLiteral("Barcodedaten eingeben       Barcodefeld Nr. 1"));
    const document::BarcodeObject& barcode = window.document().barcode(1);
    EXPECT_EQ(barcode.strings.BarcodeDaten, "4006381333931");
    EXPECT_EQ(barcode.layout.DatenLaenge, 13);
    EXPECT_DOUBLE_EQ(barcode.layout.XPos, 12.0);
    EXPECT_DOUBLE_EQ(barcode.layout.YPos, 30.0);
    EXPECT_DOUBLE_EQ(barcode.layout.BarBreite, 20.0)
        << "a new barcode keeps the width it was given";
    EXPECT_EQ(window.history().undoCaption(), document::kInsertCaption);
}

TEST_F(BarcodeEditing, CancelOrNothingToStoreLeavesTheLabelAsItWas) {
    LabelWindow& window = newLabel();
    // The edited barcode is the second one, so a blank barcode goes in first and the caption reads
    // "Nr. 2". In the first pass the dialog changes type, data, source and height and then
    // cancels. In the second it accepts with the data cleared. Neither pass may change the saved
    // bytes.
    addBarcode(window, objects::kEan13, "");
    const document::ObjectId id = addBarcode(window, objects::kEan13, "4006381333931");
    const std::string before = document::labelFileBytes(window.document());
    QString caption;
    const auto changeEverything = [&caption](BarcodeDialog& dialog) {
        caption = dialog.windowTitle();
        control<QComboBox>(dialog, QStringLiteral("Barcodetyp")).setCurrentIndex(objects::kCode39);
        QTest::keyClicks(&dataOf(dialog), QStringLiteral("CHANGED"));
        control<QRadioButton>(dialog, QStringLiteral("Kopieren")).click();
        control<MillimetreBox>(dialog, QStringLiteral("H\u00F6he")).setValue(33.0);
    };
    // Answers are used in order: the first edit gets the cancelling answer, the second the one
    // that clears the data and presses OK.
    DialogAnswers answers({answerAs<BarcodeDialog>([&](BarcodeDialog& dialog) {
                               changeEverything(dialog);
                               dialog.reject();
                           }),
                           okAfter([](BarcodeDialog& dialog) { dataOf(dialog).clear(); })});
    edit(window, id);
    EXPECT_EQ(caption, QStringLiteral("Barcodedaten eingeben       Barcodefeld Nr. 2"));
    edit(window, id);
    // Two shown dialogs prove that both edits reached a dialog. The unchanged bytes and the
    // still-newest insert step therefore come from the dialog's choices, not from an edit that
    // never opened.
    ASSERT_EQ(answers.shown(), 2);
    EXPECT_EQ(document::labelFileBytes(window.document()), before);
    EXPECT_EQ(window.history().undoCaption(), document::kInsertCaption);
}

TEST_F(BarcodeEditing, OkTakesTheContentFromTheSource) {
    using Fill = std::function<void(BarcodeDialog&)>;
    // Each case picks a content source in the dialog and gives the content OK stores for barcode
    // 1. That barcode's own data is "40", and it sits next to a text reading "ABCDEF".
    const struct {
        const char* what;
        Fill fill;
        const char* content;
    } cases[] = {
        {"pieces of other objects",
         [](BarcodeDialog& dialog) {
             control<QRadioButton>(dialog, QStringLiteral("Kopieren")).click();
             // Grid rows read as source, start, length. "Textzeile 1" from 2 for 3 gives "BCD" of
             // "ABCDEF", and "Barcode 1" from 1 for 2 gives "40", so the stored content is
             // "BCD40".
             auto& grid = control<CopySlotGrid>(dialog, QStringLiteral("Kopieren"));
             grid.item(0, 0)->setText(QStringLiteral("Textzeile 1"));
             grid.item(0, 1)->setText(QStringLiteral("2"));
             grid.item(0, 2)->setText(QStringLiteral("3"));
             grid.item(1, 0)->setText(QStringLiteral("Barcode 1"));
             grid.item(1, 1)->setText(QStringLiteral("1"));
             grid.item(1, 2)->setText(QStringLiteral("2"));
         },
         "BCD40"},
        {"no pieces at all",
         [](BarcodeDialog& dialog) {
             // Choosing copy with an empty grid stores the word "Fehler" as the content.
             control<QRadioButton>(dialog, QStringLiteral("Kopieren")).click();
         },
         "Fehler"},
        {"a linked text",
         [](BarcodeDialog& dialog) {
             control<QRadioButton>(dialog, QStringLiteral("Verbinden mit")).click();
             // Selecting row 1 of "Alle Felder" links the barcode to the text, whose "ABCDEF"
             // becomes its content.
             control<QListWidget>(dialog, QStringLiteral("Alle Felder")).setCurrentRow(1);
         },
         "ABCDEF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LabelWindow& window = newLabel();
        const document::ObjectId barcode = addBarcode(window, objects::kCode128, "40");
        addText(window, "ABCDEF");
        DialogAnswers answers({okAfter(c.fill)});
        edit(window, barcode);
        ASSERT_EQ(answers.shown(), 1);
        EXPECT_EQ(window.document().barcode(1).strings.BarcodeDaten, c.content);
        // A changed source is recorded as a settings step, not an insert.
        EXPECT_EQ(window.history().undoCaption(), document::kSettingsCaption);
    }
}

// Two Code 39 barcodes get the same nine extra characters, so "ABC" grows to 12. Only the printer
// one, darstellung 0, is expected to widen; the picture one keeps its width of 20.
TEST_F(BarcodeEditing, APrinterBarcodeGrowsWithItsData) {
    LabelWindow& window = newLabel();
    const document::ObjectId printer = addBarcode(window, objects::kCode39, "ABC", 0);
    const document::ObjectId picture = addBarcode(window, objects::kCode39, "ABC", 1);
    for (const document::ObjectId id : {printer, picture}) {
        DialogAnswers answers({okAfter([](BarcodeDialog& dialog) {
            QTest::keyClicks(&dataOf(dialog), QStringLiteral("DEFGHIJKL"));
        })});
        edit(window, id);
    }
    const document::BARZEILE& grown = window.document().barcode(1).layout;
    EXPECT_GE(grown.BarBreite, 20.0) << "bars as wide as before the data grew";
    EXPECT_NEAR(grown.BarHoehe, 10.0, 0.05) << "as high as measured at the printer";
    EXPECT_DOUBLE_EQ(window.document().barcode(2).layout.BarBreite, 20.0)
        << "a picture barcode keeps the width it was given";
}

// Two barcodes are inserted through the dialog: a QR code with every option changed and an EAN-13
// with a five-digit add-on. The label is then saved, reloaded and compared record by record.
TEST_F(BarcodeEditing, EverySettingSurvivesSavingAndReopening) {
    LabelWindow& window = newLabel();
    // Touches every field, so any one lost in saving or reloading changes the record bytes
    // compared below.
    const auto fillQrCode = [](BarcodeDialog& d) {
        control<QComboBox>(d, QStringLiteral("Barcodetyp")).setCurrentIndex(objects::kQrCode);
        control<QComboBox>(d, QStringLiteral("Fehlerkorrektur")).setCurrentIndex(3);
        control<QComboBox>(d, QStringLiteral("Symbolgr\u00F6\u00DFe")).setCurrentIndex(4);
        control<QCheckBox>(d, QStringLiteral("Pr\u00FCfziffer")).click();
        QTest::keyClicks(&dataOf(d), QStringLiteral("Labrix 0001"));
        control<QRadioButton>(d, QStringLiteral("Oben")).click();
        control<QRadioButton>(d, QStringLiteral(" 90\u00B0")).click();
        control<QRadioButton>(d, QStringLiteral("Grafik")).click();
        control<ColourSquare>(d, QStringLiteral("Farbe")).setColour(0x00804020);
        control<MillimetreBox>(d, QStringLiteral("Horizontal")).setValue(15.25);
        control<MillimetreBox>(d, QStringLiteral("Vertikal")).setValue(25.75);
        control<MillimetreBox>(d, QStringLiteral("H\u00F6he")).setValue(18.5);
        control<MillimetreBox>(d, QStringLiteral("Breite")).setValue(18.5);
        control<QSpinBox>(d, QStringLiteral("Balken")).setValue(2);
        control<QSpinBox>(d, QStringLiteral("Leerfeld")).setValue(4);
        control<MillimetreBox>(d, QStringLiteral("Schriftgr\u00F6\u00DFe")).setValue(2.5);
        control<QRadioButton>(d, QStringLiteral("Increment")).click();
        control<QLineEdit>(d, QStringLiteral("Ab Zeichen")).setText(QStringLiteral("8"));
        control<QLineEdit>(d, QStringLiteral("L\u00E4nge")).setText(QStringLiteral("4"));
        control<QLineEdit>(d, QStringLiteral("Schritt")).setText(QStringLiteral("-3"));
        control<QLineEdit>(d, QStringLiteral("\u00C4ndern alle")).setText(QStringLiteral("2"));
        control<QCheckBox>(d, QStringLiteral("Globale Variable")).click();
        control<QComboBox>(d, QStringLiteral("Globale Variable"))
            .setCurrentText(QStringLiteral("Z\u00C4HLER"));
        control<QCheckBox>(d, QStringLiteral("nicht drucken")).click();
        control<QCheckBox>(d, QStringLiteral("In Etiketten duplizieren")).click();
    };
    const auto fillAddOn = [](BarcodeDialog& d) {
        control<QComboBox>(d, QStringLiteral("Barcodetyp")).setCurrentIndex(objects::kEan13AddOn5);
        // "Prüfziffer" is still ticked from the barcode before: the check digit is typed.
        QTest::keyClicks(&dataOf(d), QStringLiteral("4006381333931"));
        QTest::keyClicks(&control<QLineEdit>(d, QStringLiteral("Add-On-Text:")),
                         QStringLiteral("54321"));
        control<QRadioButton>(d, QStringLiteral("Keine")).click();
        control<QRadioButton>(d, QStringLiteral("270\u00B0")).click();
    };
    // Each addObject call opens one dialog and takes the next answer, so the QR code becomes
    // barcode 1 and the add-on barcode becomes barcode 2.
    DialogAnswers answers({okAfter(fillQrCode), okAfter(fillAddOn)});
    for (int inserted = 0; inserted < 2; ++inserted)
        ASSERT_NE(
            document::addObject(window.history(), window.editingPorts(), ObjectKind::Barcode, 5, 5),
            0);
    const document::BarcodeObject& qr = window.document().barcode(1);
    EXPECT_EQ(qr.strings.BarcodeDaten, "Labrix 0001");
    // Ticking "In Etiketten duplizieren" is stored as 255 in Duplizieren.
    EXPECT_EQ(qr.layout.Duplizieren, 255);
    // The add-on barcode stores its 13 typed digits followed directly by the add-on "54321", 18
    // characters in all.
    EXPECT_EQ(window.document().barcode(2).strings.BarcodeDaten, "400638133393154321");

    const std::filesystem::path path = start.path() / "barcodes.etk";
    ASSERT_TRUE(window.saveAs(path));
    labrix::testing::ScriptedMessages messages;
    // The saved file is read back through the session loader. Any message it raises is collected
    // in messages and fails the final check.
    const session::LoadedLabel loaded =
        session::loadLabelFile(path, {}, messages, base::SystemClock());
    ASSERT_EQ(loaded.document.objectCount(ObjectKind::Barcode), 2);
    for (std::int32_t index = 1; index <= 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(recordBytes(loaded.document, index), recordBytes(window.document(), index));
        // Reopened, the dialog shows them all: confirming it changes nothing.
        BarcodeDialog dialog(loaded.document, {index, 300, {}}, nullptr, &messages);
        dialog.load(loaded.document.barcode(index));
        // The dialog's settings go into an empty document as its only barcode, so they are
        // compared as record 1 against record index of the reloaded label.
        document::LabelDocument confirmed;
        confirmed.appendLoadedObject(ObjectKind::Barcode, dialog.settings());
        EXPECT_EQ(recordBytes(confirmed, 1), recordBytes(loaded.document, index));
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace labrix::ui::testing
