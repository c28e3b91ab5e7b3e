/*
 * Tests the format dialog's measurement inputs: how a sheet record is shown, how values entered
 * into each named spin box are limited and written back, and how a free page grows with the labels
 * while a fixed paper makes the margins absorb changes. They also cover the red fit messages and
 * what OK and Cancel store as the Standard preset. Each test opens a dialog through the fixture,
 * drives inputs with enter or real key clicks, and reads back both the widget and dialog->sheet().
 * kNamedInputs pairs each widget's object name with its FormatInput, so record and widget can be
 * compared for every input in one loop.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include <cstring>
#include <fstream>

#include "format/format_inputs.h"
#include "format/presets.h"
#include "format_dialog_fixture.h"

namespace labrix::ui::testing {
namespace {

namespace fs = std::filesystem;
using format::FormatInput;

// Expected fit messages for width and height. The fixture's messages helper yields two strings,
// which are compared as a pair.
const QString kTooWide = QStringLiteral("Etikettenbreite + Seitenrand gr\u00F6\u00DFer als Seite");
const QString kTooHigh = QStringLiteral("EtikettenHoehe + Seitenrand gr\u00F6\u00DFer als Seite");

// Lengths are shown with two decimals, in the user's notation.
QString twoDecimals(double value) {
    // QLocale() is the default locale, so the expected text uses the same decimal separator that
    // the spin boxes display.
    return QLocale().toString(value, 'f', 2);
}

TEST_F(FormatDialogTest, ControlsShowTheRecord) {
    format::SheetFormat sheet = onLabelPrinter();
    // Gives each input a distinct value in kNamedInputs order, 1.25, 2.75, 4.25 and so on, so a
    // widget bound to the wrong field shows the wrong number.
    double value = 1.25;
    for (const NamedInput& named : kNamedInputs) {
        format::setInputValue(sheet, named.input, value);
        value += 1.5;
    }
    sheet.Seitengroesse = 2;
    sheet.Ausrichtung = 3;
    format::setFixedText(sheet.FormatName, "Versand");
    // The record holds single-byte text. \xFC is stored here, and the line edit must show it as ü
    // from code page 1252.
    format::setFixedText(sheet.Anmerkungen, "F\xFCr Pakete");

    const auto dialog = open(sheet);
    for (const NamedInput& named : kNamedInputs) {
        SCOPED_TRACE(named.name);
        const QDoubleSpinBox& box = input(*dialog, named.name);
        EXPECT_DOUBLE_EQ(box.value(), format::inputValue(sheet, named.input));
        EXPECT_FALSE(box.accessibleName().isEmpty());
    }
    EXPECT_EQ(input(*dialog, "EtikettBreite").text(), twoDecimals(1.25));
    // Count inputs show no decimals, so the fractional value this loop gave AnzahlEtikettenNeben
    // appears as a whole number.
    EXPECT_EQ(input(*dialog, "AnzahlEtikettenNeben").text(), QStringLiteral("6"));
    EXPECT_EQ(child<QComboBox>(*dialog, "ComboFormat").currentText(), QStringLiteral("Versand"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "Anmerkungen").text(), QStringLiteral("F\u00FCr Pakete"));
    EXPECT_EQ(child<QLabel>(*dialog, "AnzeigeText1").text(), QStringLiteral("Etiketten an USB001"));
    EXPECT_EQ(child<QComboBox>(*dialog, "Ausrichtung").currentText(), QStringLiteral("270\u00B0"));
    const QComboBox& pages = child<QComboBox>(*dialog, "Seitengroesse");
    ASSERT_EQ(pages.count(), 4);
    EXPECT_EQ(pages.itemText(0), QStringLiteral("Freies Format"));
    EXPECT_EQ(pages.currentText(), QStringLiteral("A4"));
    // Nothing was changed by showing it.
    EXPECT_EQ(std::memcmp(&dialog->sheet(), &sheet, sizeof sheet), 0);
}

// One entry: the value typed into the named input, and the value that the record and the widget
// must both hold afterwards.
struct EntryCase {
    const char* name;
    double typed;
    double stored;
};

TEST_F(FormatDialogTest, WhatIsEnteredReachesTheRecordWithinTheDialogsLimits) {
    format::SheetFormat sheet = onLabelPrinter();
    sheet.EtikettRundungMin = 3.0;  // never the rounding's lower limit
    // The cases cover lower limits (5 becomes 10, 2 becomes 5, -1 becomes 0), upper limits (80
    // becomes 50, 1500 becomes 999) and rounding to two decimals. They also cover counts rounded
    // to whole numbers (2.6 becomes 3, 0 becomes 1) and the page width limit, where 150 stops at
    // 104.
    const EntryCase cases[] = {
        {"EtikettBreite", 45.5, 45.5},
        {"EtikettBreite", 600, 600},  // up to 99999, whatever the record's maximum
        {"EtikettBreite", 5, 10},
        {"EtikettHoehe", 2, 5},
        {"EtikettRundung", 0, 0},
        {"EtikettRundung", 80, 50},
        {"AnzahlEtikettenNeben", 50, 50},  // up to 999, whatever the record's maximum
        {"AnzahlEtikettenNeben", 1500, 999},
        {"AnzahlEtikettenUeber", 0, 1},
        {"AnzahlEtikettenUeber", 2.6, 3},
        {"EtikettAbstandRechts", 7.5, 7.5},
        {"EtikettAbstandLinks", 12.346, 12.35},  // two decimals
        {"EtikettAbstandOben", 301, 300},
        {"SeitenBreite", 150, 104},
        {"SeitenHoehe", 120.25, 120.25},
        {"AbstandSeiteOben", 400, 300},
        {"AbstandSeiteUnten", 4.5, 4.5},
        {"AbstandSeiteLinks", -1, 0},
        {"AbstandSeiteRechts", 3.75, 3.75},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.typed);
        // A fresh dialog for each case, because entries move dependent fields and would otherwise
        // change the starting point of the next case.
        const auto dialog = open(sheet);
        enter(*dialog, c.name, c.typed);
        // The record field is located through the FormatInput whose name matches the case.
        for (const NamedInput& named : kNamedInputs) {
            if (std::strcmp(named.name, c.name) == 0) {
                EXPECT_DOUBLE_EQ(format::inputValue(dialog->sheet(), named.input), c.stored);
            }
        }
        // The widget must show the limited value, not the value that was typed.
        EXPECT_DOUBLE_EQ(input(*dialog, c.name).value(), c.stored);
    }
}

TEST_F(FormatDialogTest, TypingIntoAnInputIsAnEntry) {
    const auto dialog = open(onLabelPrinter());
    QDoubleSpinBox& columns = input(*dialog, "AnzahlEtikettenNeben");
    // Real key clicks over selected text show that plain typing, and not only enter, updates the
    // record at once.
    columns.setFocus();
    columns.selectAll();
    QTest::keyClicks(&columns, QStringLiteral("12"));
    EXPECT_EQ(dialog->sheet().AnzahlEtikettenNeben, 12);
    // The page follows the twelve labels of 32 mm.
    EXPECT_DOUBLE_EQ(input(*dialog, "SeitenBreite").value(), 384.0);
}

// An out-of-limit width already in the record is shown and kept when the dialog opens; the limits
// apply only to values that are entered.
TEST_F(FormatDialogTest, AValueBeyondItsLimitsIsShownAsItIs) {
    format::SheetFormat sheet = onLabelPrinter();
    sheet.Seitengroesse = 2;  // A4: wider than the page limit 104
    sheet.SeitenBreite = 210;
    sheet.SeitenHoehe = 297;
    const auto dialog = open(sheet);
    EXPECT_DOUBLE_EQ(input(*dialog, "SeitenBreite").value(), 210.0);
    EXPECT_DOUBLE_EQ(+dialog->sheet().SeitenBreite, 210.0);
}

// Two columns of 40 mm, 5 mm apart, 10 mm from either side of the page.
void twoColumns(QWidget& dialog) {
    // Order matters, because each entry recalculates the free page. After the last entry the width
    // is 10 + 40 + 5 + 40 + 10 = 105.
    enter(dialog, "EtikettBreite", 40);
    enter(dialog, "AnzahlEtikettenNeben", 2);
    enter(dialog, "EtikettAbstandLinks", 5);
    enter(dialog, "AbstandSeiteRechts", 10);
    enter(dialog, "AbstandSeiteLinks", 10);
}

void choosePage(QWidget& dialog, int index) {
    auto& pages = child<QComboBox>(dialog, "Seitengroesse");
    pages.setCurrentIndex(index);
    // activated is emitted by hand because setCurrentIndex does not emit it; only a user choice
    // does.
    emit pages.activated(index);
}

TEST_F(FormatDialogTest, AFreePageFollowsTheLabels) {
    const auto dialog = open(onLabelPrinter());
    twoColumns(*dialog);
    EXPECT_EQ(input(*dialog, "SeitenBreite").text(), twoDecimals(105));
    EXPECT_TRUE(input(*dialog, "SeitenBreite").isEnabled());
}

TEST_F(FormatDialogTest, OnAPaperTheMarginsTakeUpTheChange) {
    const auto dialog = open(onLabelPrinter());
    twoColumns(*dialog);
    // Paper 1 fixes the width, so both the width input and the follow-the-labels box become
    // disabled.
    choosePage(*dialog, 1);  // 100 x 60 mm
    EXPECT_DOUBLE_EQ(input(*dialog, "SeitenBreite").value(), 100.0);
    EXPECT_FALSE(input(*dialog, "SeitenBreite").isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "EtikettEinstellung").isEnabled());

    enter(*dialog, "AbstandSeiteLinks", 10);
    // Only 100 − 40 − 5 − 40 = 15 mm is left for the two margins. A left margin of 11 leaves 4 on
    // the right, and 20 would need −5, so the right margin stops at 0 and the left is cut back to
    // 15.
    enter(*dialog, "AbstandSeiteLinks", 11);
    EXPECT_EQ(input(*dialog, "AbstandSeiteRechts").text(), twoDecimals(4));
    enter(*dialog, "AbstandSeiteLinks", 20);  // the right margin would be -5
    EXPECT_EQ(input(*dialog, "AbstandSeiteRechts").text(), twoDecimals(0));
    EXPECT_EQ(input(*dialog, "AbstandSeiteLinks").text(), twoDecimals(15));

    // Going back to the free format enables both controls again.
    choosePage(*dialog, 0);
    EXPECT_TRUE(input(*dialog, "SeitenBreite").isEnabled());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "EtikettEinstellung").isEnabled());
}

TEST_F(FormatDialogTest, TheRedMessagesTellWhenTheLabelsDoNotFit) {
    const auto dialog = open(onLabelPrinter());
    twoColumns(*dialog);
    // Both texts are empty while the labels fit.
    EXPECT_EQ(messages(*dialog), (QStringList{QString(), QString()}));

    // A page typed too small; a label value typed next lets the free page follow again.
    enter(*dialog, "SeitenBreite", 100);
    EXPECT_EQ(messages(*dialog), (QStringList{kTooWide, kTooWide}));
    enter(*dialog, "AbstandSeiteRechts", 5);
    EXPECT_EQ(messages(*dialog), (QStringList{QString(), QString()}));
    // Height works the same way: a page height of 10 is too low until a top margin is entered and
    // the free page follows again.
    enter(*dialog, "SeitenHoehe", 10);
    EXPECT_EQ(messages(*dialog), (QStringList{kTooHigh, kTooHigh}));
    enter(*dialog, "AbstandSeiteOben", 1);
    EXPECT_EQ(messages(*dialog), (QStringList{QString(), QString()}));

    // On a paper a wider label does not fit and nothing makes room for it.
    choosePage(*dialog, 1);
    // Two 60 mm columns and their 5 mm gap alone already exceed the 100 mm paper.
    enter(*dialog, "EtikettBreite", 60);
    EXPECT_EQ(messages(*dialog), (QStringList{kTooWide, kTooWide}));
}

TEST_F(FormatDialogTest, APageThatFollowsTheLabelsShowsNoPaper) {
    format::SheetFormat sheet = onLabelPrinter();
    sheet.Seitengroesse = 3;  // the user-defined size fixes nothing
    const auto dialog = open(sheet);
    twoColumns(*dialog);
    enter(*dialog, "SeitenBreite", 150);
    auto& follows = child<QCheckBox>(*dialog, "EtikettEinstellung");
    auto& pages = child<QComboBox>(*dialog, "Seitengroesse");

    // Checking EtikettEinstellung stores 1, recomputes the width as 105 from the two columns, and
    // disables the width input and the paper list, whose selection is cleared to -1.
    follows.click();
    EXPECT_EQ(dialog->sheet().EtikettEinstellung, 1);
    EXPECT_DOUBLE_EQ(input(*dialog, "SeitenBreite").value(), 105.0);
    EXPECT_FALSE(input(*dialog, "SeitenBreite").isEnabled());
    EXPECT_FALSE(pages.isEnabled());
    EXPECT_EQ(pages.currentIndex(), -1);

    // Unchecking stores 0, enables both controls and brings back paper index 3 from the record.
    follows.click();
    EXPECT_EQ(dialog->sheet().EtikettEinstellung, 0);
    EXPECT_TRUE(input(*dialog, "SeitenBreite").isEnabled());
    EXPECT_TRUE(pages.isEnabled());
    EXPECT_EQ(pages.currentIndex(), 3);
}

TEST_F(FormatDialogTest, TheOrientationIsChosenFromItsList) {
    const auto dialog = open(onLabelPrinter());
    auto& orientation = child<QComboBox>(*dialog, "Ausrichtung");
    // The degree texts are right-aligned to three characters, and the stored Ausrichtung is the
    // list index that was chosen.
    EXPECT_EQ(orientation.itemText(0), QStringLiteral("  0\u00B0"));
    EXPECT_EQ(orientation.itemText(1), QStringLiteral(" 90\u00B0"));
    orientation.setCurrentIndex(2);
    emit orientation.activated(2);
    EXPECT_EQ(dialog->sheet().Ausrichtung, 2);
}

TEST_F(FormatDialogTest, OkStoresTheStandardPresetAndCancelStoresNothing) {
    format::SheetFormat sheet = onLabelPrinter();
    format::setFixedText(sheet.FormatName, "Versand");
    {
        const auto dialog = open(sheet);
        enter(*dialog, "EtikettBreite", 44);
        dialog->reject();
        // Cancel must not write any preset.
        EXPECT_FALSE(format::presetExists(presets.path(), "Standard"));
    }
    const auto dialog = open(sheet);
    enter(*dialog, "EtikettBreite", 44);
    child<QLineEdit>(*dialog, "Anmerkungen").setText(QStringLiteral("Gr\u00FC\u00DFe"));
    // textEdited is emitted by hand because setText raises only textChanged.
    emit child<QLineEdit>(*dialog, "Anmerkungen").textEdited(QStringLiteral("Gr\u00FC\u00DFe"));
    dialog->accept();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const format::SheetFormat& taken = dialog->sheet();
    // OK stores the sheet as Standard, whatever FormatName it was opened with, and widens the
    // stored limits to 99999 and 999.
    EXPECT_EQ(format::fixedText(taken.FormatName), "Standard");
    // The remarks come back as single-byte text. The literal is split so that the e is not read as
    // a further hex digit of \xDF.
    EXPECT_EQ(format::fixedText(taken.Anmerkungen),
              "Gr\xFC\xDF"
              "e");
    EXPECT_DOUBLE_EQ(+taken.EtikettBreite, 44.0);
    EXPECT_DOUBLE_EQ(+taken.EtikettBreiteMax, 99999.0);
    EXPECT_DOUBLE_EQ(+taken.AnzahlEtikettenNebenMax, 999.0);
    labrix::testing::ScriptedMessages quiet;
    const std::optional<format::SheetFormat> stored =
        format::loadPreset(presets.path(), "Standard", quiet);
    ASSERT_TRUE(stored);
    // The preset written to disk is byte-identical to the record the dialog returned.
    EXPECT_EQ(std::memcmp(&*stored, &taken, sizeof taken), 0);
}

}  // namespace
}  // namespace labrix::ui::testing
