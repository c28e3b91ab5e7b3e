/*
 * Tests the label-stock part of the format dialog. Helpers read the product codes listed in the
 * "Etikettenboegen" table and read the "Hinweis" note. They also pick a product by typing its code
 * into "Suchen", selecting its row and pressing the "Übernehmen" button. The tests check the
 * listing by maker and search text, the SheetFormat and controls a taken product fills, the name
 * and remark, and the tab with an empty catalogue. Each check opens a fresh dialog on the
 * fixture's label printer.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "format_dialog_fixture.h"

namespace labrix::ui::testing {
namespace {

using LabelStockChoice = FormatDialogTest;

// Product codes sit in the table's second column.
constexpr int kCodeColumn = 1;

QStringList listedCodes(QWidget& dialog) {
    const auto& table = child<QTableWidget>(dialog, "Etikettenboegen");
    QStringList codes;
    for (int row = 0; row < table.rowCount(); ++row) codes << table.item(row, kCodeColumn)->text();
    return codes;
}

// The button is matched by its visible text. With no match the helper throws, so a missing button
// stops the test instead of yielding a null.
QPushButton& takeButton(QWidget& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("\u00DCbernehmen")) return *button;
    throw std::logic_error("no button \u00DCbernehmen");
}

// Picks the product by its code, as the user finds it on the box, and takes it.
void take(QWidget& dialog, const QString& code) {
    // Typing the code filters the list first, so the row found below indexes the filtered table.
    child<QLineEdit>(dialog, "Suchen").setText(code);
    const qsizetype row = listedCodes(dialog).indexOf(code);
    // Stops the pick if the code is not listed after filtering.
    ASSERT_GE(row, 0) << code.toStdString();
    child<QTableWidget>(dialog, "Etikettenboegen").selectRow(static_cast<int>(row));
    takeButton(dialog).click();
}

QString note(QWidget& dialog) {
    return child<QLabel>(dialog, "Hinweis").text();
}

TEST_F(LabelStockChoice, ProductsAreFoundByMakerAndCode) {
    const auto dialog = open(onLabelPrinter());
    // With no maker chosen and no search text, the table stays empty.
    EXPECT_TRUE(listedCodes(*dialog).isEmpty()) << "nothing listed before a maker or a code";
    auto& makers = child<QComboBox>(*dialog, "Hersteller");
    // Maker entry 1 lists 15 products; entry 2 lists the single code "PH 12".
    makers.setCurrentIndex(1);
    EXPECT_EQ(listedCodes(*dialog).size(), 15);
    EXPECT_EQ(makers.itemText(2), QStringLiteral("Papierhaus"));
    makers.setCurrentIndex(2);
    EXPECT_EQ(listedCodes(*dialog), QStringList{QStringLiteral("PH 12")});
    makers.setCurrentIndex(0);
    // With maker entry 0, the search text alone decides. "ew 3474" lists three codes, so matching
    // ignores case, accepts a space where the code has a hyphen, and includes codes that extend
    // the text.
    child<QLineEdit>(*dialog, "Suchen").setText(QStringLiteral("ew 3474"));
    EXPECT_EQ(listedCodes(*dialog),
              (QStringList{QStringLiteral("EW-3474"), QStringLiteral("EW-3474P"),
                           QStringLiteral("EW-3474S")}));
    // The first product found stands chosen; with none found there is nothing to take.
    EXPECT_TRUE(takeButton(*dialog).isEnabled());
    child<QLineEdit>(*dialog, "Suchen").setText(QStringLiteral("gibt es nicht"));
    EXPECT_FALSE(takeButton(*dialog).isEnabled());
}

// One product's expected sheet: label size and corner rounding in mm, count across and down, gap
// to the left, page size, paper index and a substring the note must contain.
struct TakenCase {
    const char* code;
    double width, height, rounding;
    int across, down;
    double gapAcross;
    double pageWidth, pageHeight;
    int paper;         // in the label printer's list
    const char* note;  // a part of the note
};

TEST_F(LabelStockChoice, ATakenProductFillsTheSheetFormat) {
    // EW-9000 expects the same figures as EW-7160, with its own code in the note. The EW-Split
    // note reports 15 of 27 labels, and the roll and inch products get paper 0 with a note about a
    // free format.
    const TakenCase cases[] = {
        {"EW-7160", 63.5, 38.1, 5.0, 3, 7, 2.54, 210, 297, 2, "\u00FCbernommen"},
        {"EW-9000", 63.5, 38.1, 5.0, 3, 7, 2.54, 210, 297, 2, "EW-9000"},  // equals EW-7160
        {"EW-R40", 40, 40, 0.0, 4, 6, 7, 210, 297, 2, "Rechteck um sie herum"},
        {"EW-CD", 117, 117, 0.0, 1, 2, 0, 210, 297, 2, "Rechteck um sie herum"},
        {"EW-Split", 20, 48, 0.0, 3, 5, 5, 210, 297, 2, "(15 von 27 Etiketten)"},
        {"EW-Two", 45, 30, 0.0, 4, 3, 5, 210, 297, 2, "\u00FCbernommen"},
        {"EW-Roll", 62, 100, 6.0, 1, 1, 0, 62, 100, 0, "freies Format"},
        {"EW-Inch", 66.675, 25.4, 3.175, 3, 10, 3.175, 215.9, 279.4, 0, "freies Format"},
    };
    for (const TakenCase& c : cases) {
        SCOPED_TRACE(c.code);
        const auto dialog = open(onLabelPrinter());
        take(*dialog, QString::fromLatin1(c.code));
        const format::SheetFormat& sheet = dialog->sheet();
        EXPECT_NEAR(+sheet.EtikettBreite, c.width, 1e-9);
        EXPECT_NEAR(+sheet.EtikettHoehe, c.height, 1e-9);
        EXPECT_NEAR(+sheet.EtikettRundung, c.rounding, 1e-9);
        EXPECT_EQ(sheet.AnzahlEtikettenNeben, c.across);
        EXPECT_EQ(sheet.AnzahlEtikettenUeber, c.down);
        EXPECT_NEAR(+sheet.EtikettAbstandLinks, c.gapAcross, 1e-9);
        EXPECT_NEAR(+sheet.SeitenBreite, c.pageWidth, 1e-9);
        EXPECT_NEAR(+sheet.SeitenHoehe, c.pageHeight, 1e-9);
        EXPECT_EQ(sheet.Seitengroesse, c.paper);
        EXPECT_TRUE(note(*dialog).contains(QString::fromUtf8(c.note)))
            << note(*dialog).toStdString();
        // The controls show what was taken, to two decimals.
        EXPECT_DOUBLE_EQ(input(*dialog, "EtikettBreite").value(),
                         QString::number(c.width, 'f', 2).toDouble());
        EXPECT_EQ(child<QComboBox>(*dialog, "Seitengroesse").currentIndex(), c.paper);
        // Taking a product leaves both message fields empty.
        EXPECT_EQ(messages(*dialog), (QStringList{QString(), QString()}));
    }
}

TEST_F(LabelStockChoice, NameAndRemarkTellTheProduct) {
    const auto dialog = open(onLabelPrinter());
    take(*dialog, QStringLiteral("EW-3474"));
    // The format name joins the maker name and the product code.
    EXPECT_EQ(child<QComboBox>(*dialog, "ComboFormat").currentText(),
              QStringLiteral("Etikettwerk EW-3474"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "Anmerkungen").text(),
              QStringLiteral("Adressetiketten f\u00FCr Briefe"));
    // Margins: 0.5 mm at the top, what the 8 rows of 37 mm leave at the bottom.
    EXPECT_NEAR(+dialog->sheet().AbstandSeiteOben, 0.5, 1e-9);
    EXPECT_NEAR(+dialog->sheet().AbstandSeiteUnten, 0.5, 1e-9);
    EXPECT_NEAR(+dialog->sheet().AbstandSeiteRechts, 0.0, 1e-9);
}

TEST_F(LabelStockChoice, WithoutACatalogueTheTabSaysSo) {
    // Replaces the fixture's catalogue with an empty one before the dialog is opened.
    catalogue = format::LabelStockCatalogue();
    const auto dialog = open(onLabelPrinter());
    // The note names the "glabels-data" location, searching is disabled and nothing is listed.
    EXPECT_TRUE(note(*dialog).contains(QStringLiteral("glabels-data")));
    EXPECT_FALSE(child<QLineEdit>(*dialog, "Suchen").isEnabled());
    EXPECT_TRUE(listedCodes(*dialog).isEmpty());
}

}  // namespace
}  // namespace labrix::ui::testing
