/*
 * Tests the record browser dialog over a SQLite table and over a semicolon-separated text file
 * with the same four records. The fixture opens a source, prepares the browser with a search
 * field, marks it shown and only then builds the dialog, and it reads controls by accessible name.
 * The tests cover how a typed search finds records, how navigation and the grid keep the search
 * text on the current record, how choosing a field sorts, and how marked rows become bookmarks. A
 * separate test checks that the grid over a million records reads only the pages it shows.
 */
#include "ui/record_browser_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <fstream>

#include "datasource/source_kind.h"
#include "datasource/sqlite_fixture.h"
#include "datasource/standard_drivers.h"
#include "designer_fixture.h"
#include "named_widgets.h"
#include "ui/record_table_model.h"

namespace labrix::ui::testing {
namespace {

using datasource::SourceKind;

// The record browser over a SQLite table and the same records in a text file:
// nr 4 "apfel", 2 "BIRNE", 3 "birne", 1 "KIWI".
class RecordBrowserDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    // Both sources hold the same four records in the same order; the text file has a header row
    // and ';' as separator.
    void SetUp() override {
        labrix::testing::makeSqliteFile(
            dir.path() / "lager.sqlite",
            "CREATE TABLE artikel (nr INTEGER, name TEXT);"
            "INSERT INTO artikel VALUES (4, 'apfel'), (2, 'BIRNE'), (3, 'birne'), (1, 'KIWI');");
        std::ofstream(dir.path() / "lager.csv") << "nr;name\n4;apfel\n2;BIRNE\n3;birne\n1;KIWI\n";
    }

    // Opens the source and shows the browser searching by the field.
    void show(SourceKind kind, std::size_t field) {
        // A text file is reached through its directory, given with a trailing '/', as database
        // name and its file name as table. A SQLite source is reached through the database path
        // and the table name.
        datasource::DatabaseLink link;
        link.sourceKind = datasource::storedKind(kind);
        if (kind == SourceKind::FileTable) {
            link.databaseName = dir.path().string() + "/";
            link.tableOrSql = "lager.csv";
        } else {
            link.databaseName = (dir.path() / "lager.sqlite").string();
            link.tableOrSql = "artikel";
        }
        source.open(link);
        // The call order is open, then prepare, then shown, then build the dialog; the dialog is
        // created over a browser that is already prepared.
        browser.prepare(kind, {field, "Start"});
        browser.shown();
        dialog = std::make_unique<RecordBrowserDialog>(browser, nullptr);
        dialog->show();
        // Processing events lays the grid out before tests read rows or click into it.
        QApplication::processEvents();
    }

    // named() records a failure when the control is missing.
    QLineEdit& search() { return *named<QLineEdit>(*dialog, QStringLiteral("Suchen")); }
    QTableView& grid() { return *named<QTableView>(*dialog, QStringLiteral("Datens\u00E4tze")); }
    QPushButton& ok() { return *named<QPushButton>(*dialog, QStringLiteral("OK")); }
    void navigate(const char* button) {
        named<QToolButton>(*dialog, QString::fromUtf8(button))->click();
    }
    int currentRow() { return grid().currentIndex().row(); }
    // The names down the grid.
    QStringList names() {
        QStringList shown;
        for (int row = 0; row < dialog->model().rowCount(); ++row)
            shown << dialog->model().index(row, 1).data().toString();
        return shown;
    }

    // Members are built in declaration order: source needs drivers, browser needs source. The
    // dialog is declared last and destroyed first.
    labrix::testing::TemporaryDirectory dir;
    datasource::DriverRegistry drivers = datasource::standardDrivers();
    datasource::LinkedSource source{drivers};
    datasource::RecordBrowser browser{source};
    std::unique_ptr<RecordBrowserDialog> dialog;
};

TEST_F(RecordBrowserDialogTest, OpensOnTheFirstRecordWithAnEmptySearchAndOkDisabled) {
    show(SourceKind::SqliteTable, 1);
    // The expected title ends in a space.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Datenbank "));
    EXPECT_EQ(search().text(), QString());
    EXPECT_FALSE(ok().isEnabled());
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(named<QComboBox>(*dialog, QStringLiteral("Suchfeld"))->currentText(),
              QStringLiteral("name"));
    EXPECT_EQ(grid().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("nr"));
}

// The typed text is upper-cased and must equal the stored value: a value stored in lower case is
// never found.
TEST_F(RecordBrowserDialogTest, SearchFindsValuesStoredInUpperCaseAndTheGridFollows) {
    // Each search begins from the row the previous case left.
    show(SourceKind::FileTable, 1);
    const struct {
        const char* typed;
        bool found;
        int row;
    } cases[] = {{"kiwi", true, 3}, {"apfel", false, 3}, {"birne", true, 1}, {"bir", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        search().clear();
        QTest::keyClicks(&search(), QString::fromUtf8(c.typed));
        EXPECT_EQ(ok().isEnabled(), c.found);
        EXPECT_EQ(currentRow(), c.row);
        // The search box keeps the text as typed, not upper-cased.
        EXPECT_EQ(search().text(), QString::fromUtf8(c.typed));
    }
}

TEST_F(RecordBrowserDialogTest, TheNavigatorAndTheGridShowTheChosenFieldOfTheirRecord) {
    // Starting at row 0, the steps go to 1, 3, 2 and 0; the search box shows the name field of
    // each record.
    show(SourceKind::FileTable, 1);
    const struct {
        const char* button;
        int row;
        const char* value;
    } steps[] = {{"N\u00E4chster Datensatz", 1, "BIRNE"},
                 {"Letzter Datensatz", 3, "KIWI"},
                 {"Vorheriger Datensatz", 2, "birne"},
                 {"Erster Datensatz", 0, "apfel"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        navigate(step.button);
        EXPECT_EQ(currentRow(), step.row);
        EXPECT_EQ(search().text(), QString::fromUtf8(step.value));
    }
    grid().setCurrentIndex(grid().model()->index(2, 0));
    EXPECT_EQ(search().text(), QStringLiteral("birne"));
    // Choosing a grid row also moves the source's data set: row 2 is nr 3.
    EXPECT_EQ(source.dataSet()->fieldText("nr"), "3");
}

// Choosing a field sorts a source that can be sorted; a file table keeps its order.
TEST_F(RecordBrowserDialogTest, ChoosingAFieldSortsWhereTheSourceSorts) {
    // Field 0 is nr. SQLite orders by it, 1 KIWI to 4 apfel, while the text file stays in file
    // order.
    const struct {
        SourceKind kind;
        QStringList byNr;
    } cases[] = {
        {SourceKind::SqliteTable, {"KIWI", "BIRNE", "birne", "apfel"}},
        {SourceKind::FileTable, {"apfel", "BIRNE", "birne", "KIWI"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{datasource::storedKind(c.kind)});
        show(c.kind, 1);
        auto* fields = named<QComboBox>(*dialog, QStringLiteral("Suchfeld"));
        fields->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the test emits it as a user choice would.
        emit fields->activated(0);
        EXPECT_EQ(names(), c.byNr);
        EXPECT_EQ(currentRow(), 0);
    }
}

// The marked rows are the records chosen for printing, in the grid's order.
TEST_F(RecordBrowserDialogTest, MarkedRowsAreTheChosenRecords) {
    show(SourceKind::SqliteTable, 1);
    QTableView& view = grid();
    // Aims 5 pixels inside the name cell of the row.
    const auto rowCentre = [&](int row) {
        return QPoint(view.columnViewportPosition(1) + 5, view.rowViewportPosition(row) + 5);
    };
    // Click row 3 (KIWI), then Ctrl+click row 1 (BIRNE) to mark both.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowCentre(3));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
    EXPECT_EQ(search().text(), QStringLiteral("KIWI"));
    search().clear();
    // The search must find a record, otherwise OK stays disabled.
    QTest::keyClicks(&search(), QStringLiteral("birne"));
    ASSERT_TRUE(ok().isEnabled());
    ok().click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The rows were marked as 3 then 1, yet the bookmarks come out in grid order.
    EXPECT_EQ(browser.markedRecords(), (std::vector<datasource::Bookmark>{
                                           datasource::Bookmark{1}, datasource::Bookmark{3}}));
}

// A million records open at once: the grid reads the pages it shows, also at the end.
TEST(RecordBrowserGrid, AMillionRecordsScrollToTheEndReadingOnlyWhatIsShown) {
    ensureApplication();
    const labrix::testing::TemporaryDirectory dir;
    // The recursive query inserts nr 1 to 1000000, named "Artikel <nr>".
    labrix::testing::makeSqliteFile(
        dir.path() / "viele.sqlite",
        "CREATE TABLE artikel (nr INTEGER PRIMARY KEY, name TEXT);"
        "INSERT INTO artikel WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
        "WHERE i < 1000000) SELECT i, 'Artikel ' || i FROM c;");
    const datasource::DriverRegistry drivers = datasource::standardDrivers();
    datasource::LinkedSource source(drivers);
    datasource::DatabaseLink link;
    link.databaseName = (dir.path() / "viele.sqlite").string();
    link.tableOrSql = "artikel";
    link.sourceKind = datasource::storedKind(SourceKind::SqliteTable);
    source.open(link);
    datasource::RecordBrowser browser(source);
    browser.prepare(SourceKind::SqliteTable, {0, ""});
    RecordBrowserDialog dialog(browser, nullptr);
    // The fixed size sets how many rows are on screen, and so how many pages the grid needs.
    dialog.resize(640, 420);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.model().rowCount(), 1'000'000);

    auto* grid = named<QTableView>(dialog, QStringLiteral("Datens\u00E4tze"));
    grid->scrollToBottom();
    // A repaint paints the visible rows, which makes the model read their page.
    grid->viewport()->repaint();
    // The row just above the viewport's bottom edge must be the last record.
    EXPECT_EQ(grid->rowAt(grid->viewport()->height() - 2), 999'999);
    named<QToolButton>(dialog, QStringLiteral("Letzter Datensatz"))->click();
    grid->viewport()->repaint();
    EXPECT_EQ(grid->currentIndex().row(), 999'999);
    // Field 0 (nr) of the last record is shown in the search box.
    EXPECT_EQ(named<QLineEdit>(dialog, QStringLiteral("Suchen"))->text(),
              QStringLiteral("1000000"));
    EXPECT_EQ(dialog.model().index(999'999, 1).data().toString(),
              QStringLiteral("Artikel 1000000"));
    // At most four pages may have been read across the top, the end and the lookups.
    EXPECT_LE(browser.pages().rowsRead(), 4 * datasource::RecordPages::kPageRows);
}

}  // namespace
}  // namespace labrix::ui::testing
