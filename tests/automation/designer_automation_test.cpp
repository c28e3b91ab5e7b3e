// The automation methods on a designer in this process, offscreen: what each does to the
// windows, and how each fails.

#include "automation/designer_automation.h"

#include <QClipboard>
#include <QFile>
#include <QMimeData>

#include <string>

#include "automation/automation_failure.h"
#include "automation/automation_interface.h"
#include "automation/dialog_guard.h"
#include "document/edit_history.h"
#include "render/object_rect.h"
#include "ui/designer_fixture.h"

namespace labrix::automation {
namespace {

using document::ObjectKind;

class DesignerAutomationTest : public ui::testing::DesignerTest {
protected:
    // The DialogGuard member is constructed before SetUp runs. The DesignerAutomation is made over
    // the main window created by DesignerTest::SetUp.
    void SetUp() override {
        DesignerTest::SetUp();
        automation = std::make_unique<DesignerAutomation>(*main);
        // A copy of the sample label: 6 texts, 2 barcodes (EAN-13, Code 128), 1 graphic, 2
        // shapes, and a data source that does not open here (its message is closed by the guard).
        sample = QString::fromStdString((start.path() / "sample.etk").string());
        QFile::copy(QStringLiteral(LABRIX_SOURCE_DIR "/examples/sample.etk"), sample);
    }
    void TearDown() override {
        // The automation is destroyed first, so it never outlives the main window it was given.
        automation.reset();
        DesignerTest::TearDown();
    }

    // Returns the out values of the method, or throws AutomationFailure.
    QVariantList call(const char* method, const QVariantList& arguments = {}) {
        return automation->call(method, arguments);
    }
    // Opens the sample without a dialog and returns the handle from the first out value.
    uint open() { return call("OpenLabel", {sample, false}).front().toUInt(); }
    ui::LabelWindow& active() { return *main->activeLabel(); }

    DialogGuard guard;
    QString sample;
    std::unique_ptr<DesignerAutomation> automation;
};

// Arguments of the right types for any method, as a client without a label would send them.
QVariantList someArguments(const Method& method) {
    QVariantList arguments;
    for (const Argument& argument : method.in) {
        if (argument.type == "s") arguments << QString();
        if (argument.type == "b") arguments << false;
        if (argument.type == "i") arguments << 1;
        if (argument.type == "u") arguments << 1u;
        if (argument.type == "y") arguments << QVariant::fromValue(uchar('T'));
        if (argument.type == "a{sv}") arguments << QVariantMap();
    }
    return arguments;
}

TEST_F(DesignerAutomationTest, EveryMethodButOpenAndViewFailsWithoutALabelWindow) {
    for (const Method& method : objectMethods()) {
        const std::string name(method.name);
        // These two are skipped because they work without a label window. Darstellung acts on the
        // main window.
        if (name == "OpenLabel" || name == "Darstellung") continue;
        EXPECT_THROW(automation->call(method.name, someArguments(method)), AutomationFailure)
            << name;
    }
}

// These are the counts of the sample label, matching the fixture's description.
TEST_F(DesignerAutomationTest, CountsAndRecordsOfTheActiveLabel) {
    open();
    EXPECT_EQ(call("GetTextCount"), QVariantList{6});
    EXPECT_EQ(call("GetBarcodeCount"), QVariantList{2});
    EXPECT_EQ(call("GetGrafikCount"), QVariantList{1});
    EXPECT_EQ(call("GetObjectCount"), QVariantList{2});
    EXPECT_EQ(call("GetDirection"), QVariantList{0});

    const QVariantMap text = call("GetTextObject", {1}).front().toMap();
    EXPECT_EQ(text.size(), 25);
    EXPECT_EQ(text.value("XPos").toDouble(), active().document().text(1).layout.XPos);
    const QVariantMap barcode = call("GetBarcodeObject", {2}).front().toMap();
    // The barcode record has the same size as the text record but lacks the text-only fields.
    EXPECT_EQ(barcode.size(), 25) << "Ausrichtung and SchriftTyp are not filled";
    EXPECT_FALSE(barcode.contains("Ausrichtung"));
    EXPECT_EQ(call("GetGraficObject", {1}).front().toMap().size(), 13);
}

struct FailureCase {
    const char* method;
    QVariantList arguments;
};

// Valid numbers run from 1 to the count: 0 and 7 miss the 6 texts, 3 misses the 2 barcodes and the
// 2 shapes, and 2 misses the single graphic.
TEST_F(DesignerAutomationTest, NumbersOutsideTheTablesUnknownHandlesAndMissingFilesFail) {
    open();
    const FailureCase cases[] = {
        {"SelectText", {0}},
        {"SelectText", {7}},
        {"SelectBarcode", {3}},
        {"SelectGrafik", {2}},
        {"SelectObject", {3}},
        {"GetBarcodeObject", {3}},  // the label has more texts than barcodes
        {"GetTextObject", {-1}},
        {"ChangeText", {9, QString("x"), false}},
        {"ChangeBarcode", {1, QString("4006381333932"), false}},  // wrong typed check digit
        {"ChangeGrafik", {1, QString("/nonexistent/logo.png"), false}},
        {"SetChild", {99u}},
        {"CloseLabel", {99u}},
        {"OpenLabel", {QString("/nonexistent/label.etk"), false}},
        {"PrintAtPosition", {1, 0, 4}},
        {"PrintAtPosition", {1, -1, 0}},
        {"GetNumber", {QVariant::fromValue(uchar('G')), QString("Logo")}},
        {"GetNumber", {QVariant::fromValue(uchar('B')), QString("kein Name")}},
        {"SetTextObject", {1, QVariantMap{{"Unbekannt", 1}}}},
        {"SetTextObject", {1, QVariantMap{{"XPos", QString("links")}}}},
        {"PrintLabel", {1, true}},  // the print dialog needs a display
    };
    const std::size_t windows = main->labelWindows().size();
    for (const FailureCase& c : cases) {
        // The content is taken before each call, so any failed call that changed text 1 is caught.
        const std::string content = active().document().text(1).strings.Text;
        EXPECT_THROW(call(c.method, c.arguments), AutomationFailure) << c.method;
        EXPECT_EQ(active().document().text(1).strings.Text, content) << c.method;
    }
    // The count is taken before the failures.
    EXPECT_EQ(main->labelWindows().size(), windows) << "a failed open leaves no window";
}

TEST_F(DesignerAutomationTest, SelectingATextAndABarcodeFramesBothAndEnablesAligning) {
    open();
    call("SelectText", {2});
    call("SelectBarcode", {1});
    ui::LabelWindow& window = active();
    ASSERT_EQ(window.selection().count(), 2u);
    const document::LabelDocument& label = window.document();
    // The object rectangles are measured at the window's own resolution, the same one the
    // selection uses.
    const editing::Rect text =
        render::objectRect(label, {ObjectKind::Text, {}, 2}, window.pixelsPerInch());
    const editing::Rect barcode =
        render::objectRect(label, {ObjectKind::Barcode, {}, 1}, window.pixelsPerInch());
    const editing::Rect frame = window.selection().frame();
    EXPECT_EQ(frame.left, std::min(text.left, barcode.left));
    EXPECT_EQ(frame.top, std::min(text.top, barcode.top));
    EXPECT_EQ(frame.right, std::max(text.right, barcode.right));
    EXPECT_EQ(frame.bottom, std::max(text.bottom, barcode.bottom));
    // With two objects selected, the first align action becomes available.
    EXPECT_TRUE(actions().align[0]->isEnabled());
    call("DelSelection");
    EXPECT_TRUE(window.selection().empty());
}

TEST_F(DesignerAutomationTest, AChangedTextTakesItsMeasuredSizeAsOneUndoableEdit) {
    open();
    ui::LabelWindow& window = active();
    call("SelectText", {2});
    const document::TEXTZEILE before = window.document().text(2).layout;
    // With false the text keeps its measured size, so one letter gives the short width for
    // comparison.
    call("ChangeText", {2, QString("A"), false});
    const double shortWidth = window.document().text(2).layout.TextBreite;
    call("ChangeText", {2, QString("Ein viel l\u00E4ngerer Text"), false});
    const document::TextObject& text = window.document().text(2);
    // The document stores the text one byte per character, so ä is the byte 0xE4. This is why the
    // length is 22: 3 + 1 + 4 + 1 + 8 + 1 + 4.
    EXPECT_EQ(text.strings.Text, "Ein viel l\xE4ngerer Text");
    EXPECT_EQ(text.layout.TextLaenge, 22);
    EXPECT_GT(text.layout.TextBreite, 5 * shortWidth);
    EXPECT_EQ(text.layout.Zeilen, 1);
    EXPECT_EQ(
        window.selection().frame(),
        render::objectRect(window.document(), {ObjectKind::Text, {}, 2}, window.pixelsPerInch()))
        << "the selection follows the text";
    // Two undos for two changes show that each ChangeText is one edit.
    window.undo();
    window.undo();
    EXPECT_EQ(window.document().text(2).layout.TextBreite, before.TextBreite);

    // Fitted into its box the text keeps its size, to the pixel.
    call("ChangeText", {2, QString("Ein viel l\u00E4ngerer Text"), true});
    EXPECT_NEAR(window.document().text(2).layout.TextBreite, before.TextBreite, 0.25);
    EXPECT_NEAR(window.document().text(2).layout.TextHoehe, before.TextHoehe, 0.25);
}

TEST_F(DesignerAutomationTest, ABarcodeGetsItsCheckDigitAndARecordIsWrittenBack) {
    open();
    ui::LabelWindow& window = active();
    // With true the check digit is appended to the 12 digits given. The failure test above shows
    // that a wrong typed check digit is refused.
    call("ChangeBarcode", {1, QString("400638133393"), true});
    EXPECT_EQ(window.document().barcode(1).strings.BarcodeDaten, "4006381333931");

    // Two barcodes of one name: the lower number.
    call("SetBarcodeObject", {1, QVariantMap{{"Bezeichnung", QString("Teil")}}});
    call("SetBarcodeObject", {2, QVariantMap{{"Bezeichnung", QString("Teil")}, {"XPos", 12.5}}});
    EXPECT_EQ(call("GetNumber", {QVariant::fromValue(uchar('B')), QString("Teil")}),
              QVariantList{1});
    EXPECT_EQ(window.document().barcode(2).layout.XPos, 12.5);
    // The record write is one edit under the settings caption, so one undo takes back the moved
    // XPos.
    EXPECT_EQ(window.history().undoCaption(), document::kSettingsCaption);
    window.undo();
    EXPECT_NE(window.document().barcode(2).layout.XPos, 12.5);
}

TEST_F(DesignerAutomationTest, HandlesNameTheirWindowsUntilTheyClose) {
    const uint first = open();
    // Opening the same file twice gives two windows with distinct handles.
    const uint second = open();
    EXPECT_NE(first, second);
    ui::LabelWindow* firstWindow = main->labelWindows().front();
    call("SetChild", {first});
    EXPECT_EQ(main->activeLabel(), firstWindow);
    call("CloseLabel", {first});
    // Pending events are processed before the windows are counted.
    QApplication::processEvents();
    EXPECT_EQ(main->labelWindows().size(), 1);
    // The handle of a closed window is no longer accepted.
    EXPECT_THROW(call("SetChild", {first}), AutomationFailure);
}

TEST_F(DesignerAutomationTest, PrinterViewAndClipboard) {
    open();
    // An unknown printer name answers 0 and leaves the choice as it was.
    EXPECT_EQ(call("SetPrinter", {QString("Kein Drucker")}), QVariantList{0});
    EXPECT_EQ(call("SetPrinter", {QString("Labrix PDF")}), QVariantList{1});
    // Darstellung 1 maximizes the main window, and 5 returns it to its normal size.
    call("Darstellung", {1});
    EXPECT_TRUE(main->isMaximized());
    call("Darstellung", {5});
    EXPECT_FALSE(main->isMaximized() || main->isMinimized());
    call("ToClipboard", {true});
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    EXPECT_THROW(call("ToClipboard", {false}), AutomationFailure) << "nothing selected";
}

}  // namespace
}  // namespace labrix::automation
