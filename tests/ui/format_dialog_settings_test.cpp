/*
 * Tests the format dialog's database-print tab, its label-group grid and its printer controls.
 * Each test opens the dialog through the fixture's open with a sheet from onLabelPrinter and,
 * where needed, a link and a label group. It then drives widgets found by object name or caption
 * and checks what the dialog hands back after accept. Visibility is checked through shown,
 * relative to the DatabasePrintTab, so the result does not depend on which tab is current. Any
 * modal dialog the code raises is answered by a DialogAnswers script that is set up before the
 * click that opens it and counted afterwards.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <fstream>

#include "format_dialog_fixture.h"
#include "ui/database_print_tab.h"

namespace labrix::ui::testing {
namespace {

using FormatDialogSettings = FormatDialogTest;

// Searches every descendant push button for an exact caption and returns the first match in
// findChildren order. It throws logic_error when no button has that caption, so a renamed button
// fails the test instead of dereferencing null.
QPushButton& pushButton(QWidget& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption) return *button;
    throw std::logic_error("no such button");
}

// Builds a fully filled link for the given Druckart. Mode 2 puts the field name "Menge" into
// MengeDefinieren and every other mode puts the fixed count "5", so ThePrintModeShowsItsFields can
// check each widget against the value that suits its mode.
datasource::DatabaseLink articles(std::int32_t mode) {
    datasource::DatabaseLink link;
    link.databaseName = "/daten/artikel.db";
    link.tableOrSql = "artikel";
    link.Druckart = mode;
    link.MengeDefinieren = mode == 2 ? "Menge" : "5";
    link.AbSatzDrucken = "2";
    link.AnzahlSaetze = "9";
    link.DatenAutomatisch = true;
    return link;
}

// Uses isVisibleTo the DatabasePrintTab rather than isVisible, so the answer reflects only what
// the tab hides or shows, even while another page of the dialog is current.
bool shown(QWidget& dialog, const char* name) {
    auto* tab = dialog.findChild<DatabasePrintTab*>();
    return child<QWidget>(dialog, name).isVisibleTo(tab);
}

TEST_F(FormatDialogSettings, WithoutADataSourceThereIsNothingToSet) {
    // An empty DatabaseLink and an absent one both count as no data source. The label shows the
    // no-database text, the print fields stay hidden, and accept returns exactly what was passed
    // in, whether empty or absent.
    for (const std::optional<datasource::DatabaseLink>& link :
         {std::optional<datasource::DatabaseLink>(datasource::DatabaseLink{}),
          std::optional<datasource::DatabaseLink>()}) {
        const auto dialog = open(onLabelPrinter(), link);
        EXPECT_EQ(child<QLabel>(*dialog, "Datenbanktext").text(),
                  QStringLiteral("Keine Datenbank definiert!"));
        EXPECT_FALSE(shown(*dialog, "Druckart"));
        EXPECT_FALSE(shown(*dialog, "AbSatzDrucken"));
        dialog->accept();
        EXPECT_EQ(dialog->link(), link);
    }
}

TEST_F(FormatDialogSettings, ThePrintModeShowsItsFields) {
    // Expected visibility for each Druckart: quantity is the MengeDefinieren edit, field is the
    // ComboDatenbank chooser and rest covers the three record-range widgets. Mode 0 shows none of
    // them, modes 1 and 3 show the quantity edit and mode 2 shows the field chooser.
    const struct {
        std::int32_t mode;
        bool quantity, field, rest;
    } cases[] = {{0, false, false, false},
                 {1, true, false, true},
                 {2, false, true, true},
                 {3, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto dialog = open(onLabelPrinter(), articles(c.mode));
        EXPECT_EQ(child<QLabel>(*dialog, "Datenbanktext").text(),
                  QStringLiteral("/daten/artikel.db"));
        // The mode chooser itself is visible in every case once a database is named.
        EXPECT_TRUE(shown(*dialog, "Druckart"));
        EXPECT_EQ(shown(*dialog, "MengeDefinieren"), c.quantity);
        EXPECT_EQ(shown(*dialog, "ComboDatenbank"), c.field);
        for (const char* name : {"AbSatzDrucken", "AnzahlSaetze", "DatenAutomatisch"})
            EXPECT_EQ(shown(*dialog, name), c.rest) << name;
        // Text is checked only where the widget is shown, because articles fills MengeDefinieren
        // with "5" or "Menge" depending on the mode.
        if (c.quantity) {
            EXPECT_EQ(child<QLineEdit>(*dialog, "MengeDefinieren").text(), "5");
        }
        if (c.field) {
            EXPECT_EQ(child<QComboBox>(*dialog, "ComboDatenbank").currentText(), "Menge");
        }
        EXPECT_EQ(child<QLineEdit>(*dialog, "AbSatzDrucken").text(), "2");
        EXPECT_TRUE(child<QCheckBox>(*dialog, "DatenAutomatisch").isChecked());
    }
}

TEST_F(FormatDialogSettings, OkTakesThePrintSettingsAndKeepsTheSource) {
    const auto dialog = open(onLabelPrinter(), articles(1));
    // The radio button for the field-based quantity is found by a substring of its caption, and
    // ASSERT_NE stops the test before a null pointer is clicked.
    QRadioButton* byField = nullptr;
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        if (button->text().contains(QStringLiteral("Feld f\u00FCr Menge"))) byField = button;
    ASSERT_NE(byField, nullptr);
    byField->click();
    EXPECT_TRUE(shown(*dialog, "ComboDatenbank"));
    child<QComboBox>(*dialog, "ComboDatenbank").setCurrentText(QStringLiteral("Menge"));
    child<QLineEdit>(*dialog, "AnzahlSaetze").setText(QStringLiteral("12"));
    child<QCheckBox>(*dialog, "DatenAutomatisch").setChecked(false);
    dialog->accept();

    // databaseName, tableOrSql and AbSatzDrucken keep their values from articles(1), so this
    // comparison also proves that accept left the source untouched.
    datasource::DatabaseLink expected = articles(1);
    // Clicking the field radio button is expected to store Druckart 2 together with the combo's
    // field name in MengeDefinieren.
    expected.Druckart = 2;
    expected.MengeDefinieren = "Menge";
    expected.AnzahlSaetze = "12";
    expected.DatenAutomatisch = false;
    EXPECT_EQ(dialog->link(), expected);
}

// Flattens the label-group grid into "name|count" strings, column 0 then column 1, row by row. A
// missing cell item would be null here, so this relies on every row having both items.
QStringList rows(QWidget& dialog) {
    const auto& grid = child<QTableWidget>(dialog, "VerknuepfteEtiketten");
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << grid.item(row, 0)->text() + QLatin1Char('|') + grid.item(row, 1)->text();
    return texts;
}

TEST_F(FormatDialogSettings, TheLabelGroupIsEditedInItsGrid) {
    // A real file in the presets directory, so the file dialog can select an existing path.
    const std::filesystem::path chosen = presets.path() / "Beilage.etk";
    std::ofstream(chosen) << "label";
    // The expected rows show that each entry is split at its last '='. "/a=b/Preis.etk=x" becomes
    // name "/a=b/Preis.etk" and count "x", so an '=' inside the path is kept and a non-numeric
    // count passes through unchanged.
    const auto dialog =
        open(onLabelPrinter(), datasource::DatabaseLink{},
             std::vector<std::string>{"/etiketten/Adresse.etk=2", "/a=b/Preis.etk=x"});
    const auto& grid = child<QTableWidget>(*dialog, "VerknuepfteEtiketten");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Etikett-Name"));
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Anzahl"));
    EXPECT_EQ(rows(*dialog), (QStringList{QStringLiteral("/etiketten/Adresse.etk|2"),
                                          QStringLiteral("/a=b/Preis.etk|x")}));

    pushButton(*dialog, QStringLiteral("L\u00F6schen")).click();  // nothing selected
    EXPECT_EQ(rows(*dialog).size(), 2);
    {
        // The file dialog is answered by selecting the preset file and accepting. The group
        // expected at the end shows that the added label gets the count 1.
        DialogAnswers answers({answerAs<QFileDialog>([&chosen](QFileDialog& files) {
            files.selectFile(QString::fromStdString(chosen.string()));
            static_cast<QDialog&>(files).accept();
        })});
        pushButton(*dialog, QStringLiteral("Hinzuf\u00FCgen")).click();
        EXPECT_EQ(answers.shown(), 1);
    }
    // Selecting row 0 and deleting drops the Adresse entry, which leaves Preis and the added file
    // in grid order.
    child<QTableWidget>(*dialog, "VerknuepfteEtiketten").selectRow(0);
    pushButton(*dialog, QStringLiteral("L\u00F6schen")).click();
    dialog->accept();
    // labelGroup returns the remaining rows joined back as name=count, in grid order.
    EXPECT_EQ(dialog->labelGroup(),
              (std::vector<std::string>{"/a=b/Preis.etk=x", chosen.string() + "=1"}));
}

TEST_F(FormatDialogSettings, ANewLabelHasNoLabelGroupYet) {
    // A nullopt label group means a label that has none yet. The Etikettengruppe tab is disabled
    // while every other tab stays enabled, and accept returns an empty optional.
    const auto dialog = open(onLabelPrinter(), std::nullopt, std::nullopt);
    const auto* tabs = dialog->findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_EQ(tabs->isTabEnabled(tab), tabs->tabText(tab) != QStringLiteral("Etikettengruppe"));
    dialog->accept();
    EXPECT_FALSE(dialog->labelGroup());
}

TEST_F(FormatDialogSettings, AnotherPrinterBringsItsPapersAndAFreePage) {
    format::SheetFormat sheet = onLabelPrinter();
    // Starting on a nonzero Seitengroesse shows that switching printers resets the paper choice to
    // 0.
    sheet.Seitengroesse = 2;
    const auto dialog = open(sheet);
    {
        // The printer chooser is the only QDialog answered here; it picks the entry whose text is
        // "PDF" in its first combo box.
        DialogAnswers answers({answerAs<QDialog>([](QDialog& chooser) {
            auto* names = chooser.findChild<QComboBox*>();
            names->setCurrentIndex(names->findText(QStringLiteral("PDF")));
            chooser.accept();
        })});
        pushButton(*dialog, QStringLiteral("Drucker")).click();
        EXPECT_EQ(answers.shown(), 1);
    }
    // After the switch, the label shows the new printer and its port, the driver name comes from
    // the PDF printer, and index 0 of the new paper list is selected.
    EXPECT_EQ(child<QLabel>(*dialog, "AnzeigeText1").text(), QStringLiteral("PDF an pdf:"));
    EXPECT_EQ(format::fixedText(dialog->sheet().DruckerTreiber), "Labrix PDF");
    EXPECT_EQ(dialog->sheet().Seitengroesse, 0);
    const auto& pages = child<QComboBox>(*dialog, "Seitengroesse");
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST_F(FormatDialogSettings, InfoListsTheCapabilitiesOfTheDialogsPrinter) {
    printer.selected = 1;  // the PDF printer is the program's, "Etiketten" the label's
    printer.dpi = 203;
    const auto dialog = open(onLabelPrinter());
    QStringList lines;
    {
        // The properties window is recognised by its title and read row by row from its
        // Eigenschaften list before it is accepted.
        DialogAnswers answers({answerAs<QDialog>([&lines](QDialog& properties) {
            EXPECT_EQ(properties.windowTitle(), QStringLiteral("Drucker-Eigenschaften"));
            auto* list = properties.findChild<QListWidget*>(QStringLiteral("Eigenschaften"));
            for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
            properties.accept();
        })});
        pushButton(*dialog, QStringLiteral("Info")).click();
    }
    // The list must hold exactly 24 lines, and row 15 must be the horizontal resolution ending in
    // the 203 dpi set above.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("LOGPIXELSX")));
    EXPECT_TRUE(lines[15].endsWith(QStringLiteral("  203")));
    // Querying the dialog's printer leaves the fixture's selected printer at 1.
    EXPECT_EQ(printer.selected, 1);
}

TEST_F(FormatDialogSettings, ADriverThatFailsLeavesTheFreeFormatAlone) {
    // A DruckerName the fixture cannot open makes the driver fail while the dialog is being
    // constructed. That is why the message box answer is set up before open.
    format::SheetFormat sheet = onLabelPrinter();
    format::setFixedText(sheet.DruckerName, "Weg");
    QString told;
    DialogAnswers answers({answerAs<QMessageBox>([&told](QMessageBox& box) {
        told = box.text();
        box.accept();
    })});
    const auto dialog = open(sheet);
    EXPECT_EQ(told, QStringLiteral("Probleme beim Druckertreiber"));
    // After the failure the paper list keeps only its single free-format entry.
    EXPECT_EQ(child<QComboBox>(*dialog, "Seitengroesse").count(), 1);
}

}  // namespace
}  // namespace labrix::ui::testing
