/*
 * Tests the "Datenbank" menu on sources held in files. It covers defining a table through the
 * source dialog and the record browser, the errors the source dialog reports, replacing and
 * removing a source with undo, the SQL editor, and choosing and printing records. SetUp fills the
 * test's home with a SQLite database holding a table and a view, a dBase table, a CSV file, a file
 * under a .sqlite name that is not a database, and a copied Excel workbook. Each test scripts the
 * dialogs it expects, in order, through DialogAnswers, then triggers an action. It then checks the
 * label's database link, whether the record commands are enabled, and the undo caption.
 * answerMessage also records each message box text in told, so a test can compare exactly what it
 * was told.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <fstream>

#include "datasource/dbase_fixture.h"
#include "datasource/source_kind.h"
#include "datasource/sqlite_fixture.h"
#include "designer_fixture.h"
#include "document/templates.h"
#include "named_widgets.h"
#include "ui/record_browser_dialog.h"
#include "ui/source_file_dialog.h"
#include "ui/sql_editor_dialog.h"
#include "ui/texts.h"
#include "variables/source_kind.h"

namespace labrix::ui::testing {
namespace {

using datasource::SourceKind;

// The menu "Datenbank" on sources in files: a SQLite database, a dBase table, a CSV file and an
// Excel workbook.
class DatabaseMenuTest : public DesignerTest {
protected:
    // HOME and CUPS_SERVER are set before the base SetUp, so the main window it creates already
    // sees them.
    void SetUp() override {
        // Prints go to the built-in PDF printer, into the test's home.
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        // Points CUPS at a socket path that does not exist, so no system print server is reached.
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        DesignerTest::SetUp();
        // The data directory sits under the test's home, which TemporaryDirectory gives each test
        // afresh.
        data = home.path() / "daten";
        std::filesystem::create_directories(data);
        // The table holds nr 4, 2, 3 and 1 with names in mixed case. The view "teuer" keeps the
        // rows with nr above 2, which are nr 4 and 3. The source dialog lists both names,
        // "artikel" first.
        labrix::testing::makeSqliteFile(
            data / "lager.sqlite",
            "CREATE TABLE artikel (nr INTEGER, name TEXT);"
            "INSERT INTO artikel VALUES (4, 'apfel'), (2, 'BIRNE'), (3, 'birne'), (1, 'KIWI');"
            "CREATE VIEW teuer AS SELECT * FROM artikel WHERE nr > 2;");
        // A dBase table with a numeric field NR of width 3 and a character field NAME of width 8.
        // It holds two records whose values are padded to those widths.
        std::ofstream(data / "kunden.dbf", std::ios::binary) << labrix::testing::dbfBytes(
            0x03, 0x57, {{"NR", 'N', 3}, {"NAME", 'C', 8}},
            {{false, {"  1", "ANNA    "}}, {false, {"  2", "BERT    "}}});
        // A comma-separated file with a header line, whose first name is written as UTF-8 bytes.
        // The standard case expects the dialog to show "Komma" and "UTF-8" for it.
        std::ofstream(data / "kunden.csv", std::ios::binary)
            << "Nr,Name\n1,M\xC3\x9CLLER\n2,Schmidt\n";
        // Plain text under a database extension, used to make the source dialog report "Fehler in
        // der Datenbank!".
        std::ofstream(data / "kaputt.sqlite", std::ios::binary) << "keine Datenbank";
        // A workbook under a template's extension in lower case is a workbook all the same.
        std::filesystem::copy_file(
            std::filesystem::path(qEnvironmentVariable("LABRIX_FIXTURES").toStdString()) /
                "datasource" / "artikel.xls",
            data / "mappe.xlt");
    }

    // CUPS_SERVER is removed only after the base TearDown has destroyed the main window.
    void TearDown() override {
        DesignerTest::TearDown();
        qunsetenv("CUPS_SERVER");
    }

    QString path(const char* file) const { return QString::fromStdString((data / file).string()); }

    // Chooses the file in the source dialog, selects the table at row and confirms.
    static DialogAnswers::Answer chooseTable(QString file, int row) {
        // The file and the row are captured by value because the answer runs later, from the
        // DialogAnswers timer, after this helper has returned.
        return answerAs<SourceFileDialog>([file, row](SourceFileDialog& dialog) {
            dialog.takeFile(file);
            named<QListWidget>(dialog, QStringLiteral("Tabelle ausw\u00E4hlen:"))
                ->setCurrentRow(row);
            named<QPushButton>(dialog, QStringLiteral("OK"))->click();
        });
    }
    // Finds a record by typing in the record browser and confirms it.
    static DialogAnswers::Answer confirmBrowser(QString typed) {
        return answerAs<RecordBrowserDialog>([typed](RecordBrowserDialog& dialog) {
            typeText(named<QLineEdit>(dialog, QStringLiteral("Suchen")), typed);
            named<QPushButton>(dialog, QStringLiteral("OK"))->click();
        });
    }
    static DialogAnswers::Answer cancelBrowser() {
        return answerAs<RecordBrowserDialog>([](RecordBrowserDialog& dialog) { dialog.reject(); });
    }
    // This helper is not static like the others because the answer appends each message text to
    // told through this.
    DialogAnswers::Answer answerMessage(QMessageBox::StandardButton button) {
        return answerAs<QMessageBox>([this, button](QMessageBox& box) {
            told << box.text();
            box.button(button)->click();
        });
    }

    // Defines the SQLite table "artikel" for the active label.
    void defineSqliteTable() {
        // Row 0 is "artikel", the first name listed for lager.sqlite. Confirming the browser with
        // "kiwi" completes the definition.
        DialogAnswers answers({chooseTable(path("lager.sqlite"), 0), confirmBrowser("kiwi")});
        actions().defineStandard->trigger();
        ASSERT_EQ(answers.shown(), 2);
    }

    // The state of chooseRecords sets the expectation, and each of the three print and remove
    // commands must match it. One call therefore checks that all four commands switch together,
    // and returns that shared state.
    bool recordCommandsEnabled() const {
        const DesignerActions& a = actions();
        const bool enabled = a.chooseRecords->isEnabled();
        for (QAction* command : {a.printFromPageStart, a.printFromChosenLabel, a.removeDatabase})
            EXPECT_EQ(command->isEnabled(), enabled) << command->text().toStdString();
        return enabled;
    }

    labrix::testing::TemporaryDirectory home;
    std::filesystem::path data;
    QStringList told;
};

// The dBase and CSV cases expect the link's database name to be the directory with a trailing
// slash and the file name as its table. The SQLite and Excel cases keep the file path as the
// database name and a table or sheet name as the table.
TEST_F(DatabaseMenuTest, StandardDefinesATableOfEachKindOfFile) {
    const struct {
        const char* file;
        int row;  // of the table in the list
        QStringList tables;
        const char* typed;
        SourceKind kind;
        std::string databaseName;
        std::string table;
        QString separator;
        QString codePage;
    } cases[] = {
        {"lager.sqlite",
         0,
         {"artikel", "teuer"},
         "kiwi",
         SourceKind::SqliteTable,
         (data / "lager.sqlite").string(),
         "artikel",
         {},
         {}},
        {"kunden.dbf",
         0,
         {"kunden.dbf"},
         "anna",
         SourceKind::FileTable,
         data.string() + "/",
         "kunden.dbf",
         {},
         {}},
        {"kunden.csv",
         0,
         {"kunden.csv"},
         "m\u00FCller",
         SourceKind::FileTable,
         data.string() + "/",
         "kunden.csv",
         "Komma",
         "UTF-8"},
        {"mappe.xlt",
         0,
         {"Artikel$", "Preise 2024$", "Leer$"},
         "schraube m4",
         SourceKind::ExcelTable,
         (data / "mappe.xlt").string(),
         "Artikel$",
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new label starts with no source, so the record commands must be off before the
        // definition.
        LabelWindow& window = newLabel();
        EXPECT_FALSE(recordCommandsEnabled());
        QStringList listed;
        QString separator;
        QString codePage;
        DialogAnswers answers(
            {answerAs<SourceFileDialog>([&](SourceFileDialog& dialog) {
                 dialog.takeFile(path(c.file));
                 auto* tables =
                     named<QListWidget>(dialog, QStringLiteral("Tabelle ausw\u00E4hlen:"));
                 for (int row = 0; row < tables->count(); ++row)
                     listed << tables->item(row)->text();
                 separator = named<QLabel>(dialog, QStringLiteral("Trennzeichen"))->text();
                 codePage = named<QLabel>(dialog, QStringLiteral("Zeichensatz"))->text();
                 tables->setCurrentRow(c.row);
                 named<QPushButton>(dialog, QStringLiteral("OK"))->click();
             }),
             confirmBrowser(QString::fromUtf8(c.typed))});
        actions().defineStandard->trigger();
        // Two dialogs, the source dialog and the record browser, must have been answered;
        // otherwise the remaining checks would read an undefined link.
        ASSERT_EQ(answers.shown(), 2);
        EXPECT_EQ(listed, c.tables);
        EXPECT_EQ(separator, c.separator);
        EXPECT_EQ(codePage, c.codePage);
        const datasource::DatabaseLink& link = window.document().databaseLink;
        // storedKind turns the enum into the value the link stores, so the comparison is against
        // the stored form.
        EXPECT_EQ(link.sourceKind, datasource::storedKind(c.kind));
        EXPECT_EQ(link.databaseName, c.databaseName);
        EXPECT_EQ(link.tableOrSql, c.table);
        EXPECT_TRUE(recordCommandsEnabled());
        // The whole definition is one undoable edit captioned "Datenbank".
        EXPECT_EQ(undoCaption(), QStringLiteral("R\u00FCckg\u00E4ngig Datenbank"));
    }
}

// The broken file lists no tables and raises one message. Pressing OK on the valid file with no
// row selected raises a second message and leaves the dialog open.
TEST_F(DatabaseMenuTest, TheSourceDialogSaysWhatIsWrongAndStaysOpen) {
    LabelWindow& window = newLabel();
    int listed = -1;
    bool stayedOpen = false;
    // The steps run from the dialog's own loop, so that the answers below reach its messages.
    const auto steps = [&](SourceFileDialog& dialog) {
        dialog.takeFile(path("kaputt.sqlite"));
        listed = named<QListWidget>(dialog, QStringLiteral("Tabelle ausw\u00E4hlen:"))->count();
        dialog.takeFile(path("lager.sqlite"));
        named<QPushButton>(dialog, QStringLiteral("OK"))->click();  // no table selected
        stayedOpen = dialog.isVisible();
        dialog.reject();
    };
    DialogAnswers answers({answerAs<SourceFileDialog>([&](SourceFileDialog& dialog) {
                               QTimer::singleShot(0, &dialog, [&] { steps(dialog); });
                           }),
                           answerMessage(QMessageBox::Ok), answerMessage(QMessageBox::Ok)});
    actions().defineStandard->trigger();
    // Three dialogs: the source dialog and the two message boxes it raised.
    EXPECT_EQ(answers.shown(), 3);
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(told, (QStringList{QStringLiteral("Fehler in der Datenbank!"),
                                 QStringLiteral("Es wurde keine Tabelle\nim Listenfeld "
                                                "ausgew\u00E4hlt!")}));
    // Rejecting the dialog after the errors leaves the link empty and the record commands off.
    EXPECT_EQ(window.document().databaseLink, datasource::DatabaseLink{});
    EXPECT_FALSE(recordCommandsEnabled());
}

TEST_F(DatabaseMenuTest, DefiningOverASourceAsksAndCancelledBrowsingLeavesNone) {
    LabelWindow& window = newLabel();
    defineSqliteTable();
    const datasource::DatabaseLink defined = window.document().databaseLink;

    {
        // Cancel on the warning about an existing source keeps the defined link and leaves the
        // commands on.
        DialogAnswers keep({answerMessage(QMessageBox::Cancel)});
        actions().defineStandard->trigger();
        EXPECT_EQ(keep.shown(), 1);
    }
    EXPECT_EQ(told.value(0), QStringLiteral("Es ist bereits eine Datenbank angelegt!\nAlle "
                                            "bisherigen Einstellungen gehen\nverloren!"));
    EXPECT_EQ(window.document().databaseLink, defined);
    EXPECT_TRUE(recordCommandsEnabled());

    // OK gives up the old source. Cancelling the browser after choosing the CSV then leaves no
    // database name at all, rather than restoring the SQLite link.
    DialogAnswers replace(
        {answerMessage(QMessageBox::Ok), chooseTable(path("kunden.csv"), 0), cancelBrowser()});
    actions().defineStandard->trigger();
    EXPECT_EQ(replace.shown(), 3);
    EXPECT_EQ(window.document().databaseLink.databaseName, "");
    EXPECT_FALSE(recordCommandsEnabled());
}

TEST_F(DatabaseMenuTest, RemovingAsksMakesDatabaseContentsStaticAndUndoBringsTheSourceBack) {
    LabelWindow& window = newLabel();
    defineSqliteTable();
    document::TextObject text = document::firstTextTemplate();
    // The text takes its content from the database field "name", so removing the source must
    // change it too.
    text.layout.Daten = variables::kSourceDatabase;
    text.strings.Datenfeld = "name";
    text.strings.Text = "Name";
    const document::ObjectId id =
        document::insertObjects(window.history(), {{document::ObjectKind::Text, text}}).front();

    DialogAnswers remove({answerMessage(QMessageBox::Ok)});
    actions().removeDatabase->trigger();
    EXPECT_EQ(told.value(0), QStringLiteral("Achtung die Zuordnung der Datenbank\nwird "
                                            "entfernt!\n\n Alle Einstellungen der Datenbank "
                                            "gehen verloren!"));
    EXPECT_EQ(window.document().databaseLink, datasource::DatabaseLink{});
    const document::ObjectRef ref = window.document().refOf(id).value();
    // Removing the source also turns the text's content source to static. One undo below restores
    // both together.
    EXPECT_EQ(window.document().text(ref.index).layout.Daten, variables::kSourceStatic);
    EXPECT_FALSE(recordCommandsEnabled());

    actions().undo->trigger();
    EXPECT_EQ(window.document().databaseLink.tableOrSql, "artikel");
    EXPECT_EQ(window.document().text(ref.index).layout.Daten, variables::kSourceDatabase);
    EXPECT_TRUE(recordCommandsEnabled());
}

// "SQL-Designer" writes SQL on the SQLite file; its test shows the first records or why the
// statement cannot run. The model after the marker stays in the label.
TEST_F(DatabaseMenuTest, TheSqlEditorTestsTheStatementAndKeepsItsModel) {
    LabelWindow& window = newLabel();
    QMenu* definitions = nullptr;
    // The menu holding defineSql is found among the action's associated objects; if several are
    // menus, the last one found is used.
    for (QObject* holder : actions().defineSql->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) definitions = menu;
    ASSERT_NE(definitions, nullptr);
    // aboutToShow is emitted by hand because the menu is never opened, and "SQL-Designer" is
    // enabled or disabled in response to it.
    emit definitions->aboutToShow();
    EXPECT_FALSE(actions().defineSql->isEnabled());
    defineSqliteTable();
    emit definitions->aboutToShow();
    ASSERT_TRUE(actions().defineSql->isEnabled());

    const QString sql =
        QStringLiteral("SELECT name FROM artikel WHERE nr > 1 ORDER BY nr /*_FQBMODEL Modell*/");
    QStringList outcomes;
    int previewRows = -1;
    DialogAnswers answers({answerAs<SqlEditorDialog>([&](SqlEditorDialog& dialog) {
        auto* text = named<QPlainTextEdit>(dialog, QStringLiteral("SQL-Anweisung"));
        EXPECT_EQ(text->toPlainText(), QString());
        auto* test = named<QPushButton>(dialog, QStringLiteral("Testen"));
        // A table that does not exist makes the test report that the statement cannot run.
        text->setPlainText(QStringLiteral("SELECT * FROM fehlt"));
        test->click();
        outcomes << named<QLabel>(dialog, QStringLiteral("Testergebnis"))->text();
        text->setPlainText(sql);
        test->click();
        outcomes << named<QLabel>(dialog, QStringLiteral("Testergebnis"))->text();
        previewRows = named<QTableWidget>(dialog, QStringLiteral("Ergebnis"))->rowCount();
        named<QPushButton>(dialog, QStringLiteral("OK"))->click();
    })});
    actions().defineSql->trigger();
    ASSERT_EQ(answers.shown(), 1);
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_TRUE(
        outcomes[0].startsWith(QStringLiteral("Die Anweisung kann nicht ausgef\u00FChrt "
                                              "werden")));
    // Three rows of nr 4, 2 and 3 pass nr > 1, giving "3 Datensätze" and three preview rows.
    EXPECT_EQ(outcomes[1], QStringLiteral("3 Datens\u00E4tze"));
    EXPECT_EQ(previewRows, 3);
    EXPECT_EQ(window.document().databaseLink.sourceKind,
              datasource::storedKind(SourceKind::SqliteSql));
    // The link keeps the whole statement, marker included, converted by toCp1252.
    EXPECT_EQ(window.document().databaseLink.tableOrSql, toCp1252(sql));
    EXPECT_TRUE(recordCommandsEnabled());
}

// "Sätze wählen" shows the browser; "Seiten-Anfang" prints a label for every record.
TEST_F(DatabaseMenuTest, ChoosingAndPrintingRecordsRunOnTheLabelsSource) {
    LabelWindow& window = newLabel();
    defineSqliteTable();
    document::TextObject text = document::firstTextTemplate();
    text.layout.Daten = variables::kSourceDatabase;
    text.strings.Datenfeld = "name";
    text.strings.Text = "Name";
    document::insertObjects(window.history(), {{document::ObjectKind::Text, text}});

    // Cancelling the browser leaves nothing printed.
    DialogAnswers choose({cancelBrowser()});
    actions().chooseRecords->trigger();
    EXPECT_EQ(choose.shown(), 1);
    EXPECT_EQ(window.session().tally().labelsPrinted(), 0);

    DialogAnswers none({});
    actions().printFromPageStart->trigger();
    EXPECT_EQ(none.shown(), 0);
    // With no dialog asked, one label is printed for each of the four records of "artikel".
    EXPECT_EQ(window.session().tally().labelsPrinted(), 4);
    EXPECT_EQ(window.document().text(1).strings.Text, "Name") << "the print ran on a copy";
}

}  // namespace
}  // namespace labrix::ui::testing
