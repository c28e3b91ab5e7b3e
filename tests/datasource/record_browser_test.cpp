/*
 * Tests RecordBrowser, which drives the record-choosing dialog over a LinkedSource. prepare
 * readies it from a source kind and a remembered field index and search text. search and the
 * stepping methods move the data set and set the search text and the OK state, and chooseField
 * re-sorts database sources. Marks are kept as bookmarks. Each test opens a SQLite table or a
 * semicolon CSV with the same four rows; memoryForNewSource picks the field that a new source
 * starts with.
 */
#include "datasource/record_browser.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datasource/standard_drivers.h"
#include "scratch_directory.h"
#include "sqlite_fixture.h"

namespace labrix::datasource {
namespace {

class RecordBrowserTest : public testing::ScratchDirectory {
protected:
    // The rows are out of nr order and their names mix cases, so sorting and the case rules show
    // in the results.
    void SetUp() override {
        ScratchDirectory::SetUp();
        testing::makeSqliteFile(
            dir / "lager.sqlite",
            "CREATE TABLE artikel (nr INTEGER, name TEXT);"
            "INSERT INTO artikel VALUES (4, 'apfel'), (2, 'BIRNE'), (3, 'birne'), (1, 'KIWI');");
        std::ofstream(dir / "lager.csv") << "nr;name\n4;apfel\n2;BIRNE\n3;birne\n1;KIWI\n";
    }

    void openSqlite() {
        DatabaseLink link;
        link.databaseName = (dir / "lager.sqlite").string();
        link.tableOrSql = "artikel";
        link.sourceKind = storedKind(SourceKind::SqliteTable);
        source.open(link);
    }

    // A file table link names the directory with a trailing slash and the file as its table. The
    // kind is left at its default.
    void openCsv() {
        DatabaseLink link;
        link.databaseName = dir.string() + "/";
        link.tableOrSql = "lager.csv";
        source.open(link);
    }

    std::string current(const char* field = "nr") {
        return source.dataSet()->fieldText(field).value_or("<none>");
    }

    // Members are built in order: the registry first, then the source that uses it, then the
    // browser over the source.
    DriverRegistry drivers = standardDrivers();
    LinkedSource source{drivers};
    RecordBrowser browser{source};
};

// The remembered memory is field 0 with search text "Start". prepare sorts the SQLite table by nr
// and goes to its first record, clears the marks and leaves OK off. After shown the search text is
// empty.
TEST_F(RecordBrowserTest, PrepareGoesToTheFirstRecordWithTheRememberedField) {
    openSqlite();
    source.dataSet()->moveBy(2);
    browser.setMarked(Bookmark{1}, true);
    browser.prepare(SourceKind::SqliteTable, {0, "Start"});
    EXPECT_EQ(browser.fields(), (std::vector<std::string>{"nr", "name"}));
    EXPECT_EQ(browser.chosenField(), 0u);
    EXPECT_EQ(current(), "1");  // sorted by nr
    EXPECT_FALSE(browser.okEnabled());
    EXPECT_TRUE(browser.markedRecords().empty());
    browser.shown();
    EXPECT_EQ(browser.searchText(), "");
}

TEST_F(RecordBrowserTest, SearchFindsOnlyValuesStoredInUpperCase) {
    openCsv();
    browser.prepare(SourceKind::FileTable, {1, ""});
    // The input is upper-cased and then compared with the whole stored value. So "birne" finds
    // "BIRNE" (nr 2), and finding it turns OK on.
    browser.search("birne");
    EXPECT_TRUE(browser.okEnabled());
    EXPECT_EQ(current(), "2");
    EXPECT_EQ(browser.searchText(), "birne");

    browser.search("apfel");  // stored in lower case: the upper-cased text does not match
    EXPECT_FALSE(browser.okEnabled());
    EXPECT_EQ(current(), "2");

    // A prefix does not match, so "kiw" turns OK off while "kiwi" finds "KIWI".
    browser.search("kiw");
    EXPECT_FALSE(browser.okEnabled());
    browser.search("kiwi");
    EXPECT_TRUE(browser.okEnabled());
    EXPECT_EQ(current(), "1");

    browser.search("");  // an empty input leaves the record and OK as they are
    EXPECT_TRUE(browser.okEnabled());
    EXPECT_EQ(current(), "1");
}

TEST_F(RecordBrowserTest, SearchNeedsAPreparedSourceAndAChosenField) {
    openCsv();
    // Before prepare there is no chosen field, so search finds nothing. Index 7 is past the two
    // fields, so prepare chooses none and the CSV stays on its first record, nr 4.
    browser.search("KIWI");
    EXPECT_FALSE(browser.okEnabled());
    browser.prepare(SourceKind::FileTable, {7, ""});
    EXPECT_EQ(browser.chosenField(), std::nullopt);
    browser.search("KIWI");
    EXPECT_FALSE(browser.okEnabled());
    EXPECT_EQ(current(), "4");
}

TEST_F(RecordBrowserTest, SteppingShowsEachRecordsValueOfTheChosenField) {
    openCsv();
    browser.prepare(SourceKind::FileTable, {1, ""});
    std::vector<std::string> shown;
    // File tables are not sorted by prepare, so stepping follows the file order apfel, BIRNE,
    // birne, KIWI. Each step puts the record's name into the search text but leaves OK off.
    browser.next();
    shown.push_back(browser.searchText());
    browser.next();
    shown.push_back(browser.searchText());
    browser.last();
    shown.push_back(browser.searchText());
    browser.prior();
    shown.push_back(browser.searchText());
    browser.first();
    shown.push_back(browser.searchText());
    browser.gotoRecord(Bookmark{2});
    shown.push_back(browser.searchText());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"BIRNE", "birne", "KIWI", "birne", "apfel", "birne"}));
    EXPECT_FALSE(browser.okEnabled());
}

TEST_F(RecordBrowserTest, ChoosingAFieldSortsDatabaseSourcesButNotFileTables) {
    openSqlite();
    browser.prepare(SourceKind::SqliteTable, {1, ""});
    browser.setMarked(Bookmark{0}, true);
    // Choosing nr sorts the SQLite table and goes to its first record, and the search text shows
    // that record's value. The marks are cleared because bookmarks are positions.
    browser.chooseField(0);
    EXPECT_EQ(current(), "1");
    EXPECT_EQ(browser.searchText(), "1");
    EXPECT_TRUE(browser.markedRecords().empty());  // positions changed with the order
    browser.chooseField(1);
    EXPECT_EQ(current("name"), "BIRNE");

    openCsv();
    browser.prepare(SourceKind::FileTable, {1, ""});
    browser.setMarked(Bookmark{3}, true);
    // On the CSV, choosing a field keeps the file order, the current record (nr 4) and the marks.
    browser.chooseField(0);
    EXPECT_EQ(current(), "4");
    EXPECT_EQ(browser.markedRecords(), std::vector<Bookmark>{Bookmark{3}});
}

TEST_F(RecordBrowserTest, MarkedRecordsComeInGridOrderAndCanBeRevisited) {
    openCsv();
    browser.prepare(SourceKind::FileTable, {0, ""});
    for (const std::int64_t row : {3, 0, 2})
        browser.setMarked(Bookmark{row}, true);
    // After unmarking 0, positions 2 and 3 remain and come back in ascending order. Those CSV rows
    // hold nr 3 and 1.
    browser.setMarked(Bookmark{0}, false);
    EXPECT_TRUE(browser.isMarked(Bookmark{2}));
    std::string revisited;
    for (const Bookmark mark : browser.markedRecords()) {
        ASSERT_TRUE(source.dataSet()->gotoBookmark(mark));
        revisited += current() + " ";
    }
    EXPECT_EQ(revisited, "3 1 ");
}

TEST(MemoryForNewSource, SearchesByTheSecondFieldOrTheOnlyOne) {
    // With two or more fields the second is chosen, and its name becomes the search text. One
    // field gives index 0, and no fields give an empty text.
    EXPECT_EQ(memoryForNewSource({"a", "b", "c"}).fieldIndex, 1u);
    EXPECT_EQ(memoryForNewSource({"a", "b", "c"}).searchText, "b");
    EXPECT_EQ(memoryForNewSource({"a"}).fieldIndex, 0u);
    EXPECT_EQ(memoryForNewSource({"a"}).searchText, "a");
    EXPECT_EQ(memoryForNewSource({}).searchText, "");
}

}  // namespace
}  // namespace labrix::datasource
