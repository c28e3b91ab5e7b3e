/*
 * These tests open SQLite databases through the driver registry and check how tables and
 * statements become data sets. Each test builds a file with the shared fixture, opens it with
 * openDataSet and checks several things: field names, values as text, moving and sorting the
 * cursor, locating records, and which statements or files are refused. The fixture file holds
 * three rows in a fixed order (nr 3, 1, 2), and most expected positions depend on that order.
 */
#include "datasource/sqlite/sqlite_driver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datasource/source_kind.h"
#include "scratch_directory.h"
#include "sqlite_fixture.h"

namespace labrix::datasource {
namespace {

// Fixture whose SetUp registers the SQLite drivers and writes a table of three rows with an
// integer, text, real, blob and nullable text column. The rows are stored in nr order 3, 1, 2, so
// an unsorted cursor starts at nr 3.
class SqliteDriverTest : public testing::ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        addSqliteDrivers(drivers);
        file = dir / "Artikel.sqlite";
        testing::makeSqliteFile(
            file,
            "CREATE TABLE artikel (nr INTEGER, name TEXT, preis REAL, bild BLOB, leer TEXT);"
            "INSERT INTO artikel VALUES (3, 'M\xC3\xBCller', 12.5, x'41420043', NULL);"
            "INSERT INTO artikel VALUES (1, 'ZEBRA', 2.0, NULL, 'x');"
            "INSERT INTO artikel VALUES (2, 'zebra', 1e20, NULL, '');");
    }

    // Builds a link to the fixture file with the given kind converted by storedKind. tableOrSql
    // holds either a table name or a whole statement, depending on the kind.
    DatabaseLink link(SourceKind kind, std::string tableOrSql) const {
        DatabaseLink l;
        l.databaseName = file.string();
        l.tableOrSql = std::move(tableOrSql);
        l.sourceKind = storedKind(kind);
        return l;
    }

    DriverRegistry drivers;
    std::filesystem::path file;
};

TEST_F(SqliteDriverTest, ReadsFieldsInTableOrderAndValuesAsText) {
    const auto set = openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers);
    EXPECT_EQ(set->fieldNames(), (std::vector<std::string>{"nr", "name", "preis", "bild", "leer"}));
    EXPECT_EQ(set->recordCount(), 3);
    EXPECT_EQ(set->fieldText("nr"), "3");
    EXPECT_EQ(set->fieldText("name"), "M\xFCller");
    // A real comes back with a comma as decimal separator, so 12.5 reads as "12,5". In the same
    // way, 2.0 loses its fraction and 1e20 is written with a capital E.
    EXPECT_EQ(set->fieldText("preis"), "12,5");
    // The blob's bytes come back unchanged, and the embedded zero byte is kept because the
    // expected string is built with an explicit length of 4.
    EXPECT_EQ(set->fieldText("bild"), std::string("AB\0C", 4));
    EXPECT_EQ(set->fieldText("leer"), "");
    set->next();
    EXPECT_EQ(set->fieldText("preis"), "2");
    set->next();
    EXPECT_EQ(set->fieldText("preis"), "1E20");
    set->next();
    EXPECT_TRUE(set->eof());
    // Stepping past the last record sets eof, but the last record (nr 2) can still be read.
    EXPECT_EQ(set->fieldText("nr"), "2");
}

// The raw bytes are cast to TEXT without being valid UTF-8, and they are expected back exactly as
// stored.
TEST_F(SqliteDriverTest, TextStoredInCodePage1252IsTakenAsItIs) {
    testing::makeSqliteFile(
        file, "INSERT INTO artikel (nr, name) VALUES (4, CAST(x'4DFC6C6C6572' AS TEXT));");
    const auto set = openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers);
    ASSERT_TRUE(set->locate("nr", "4"));
    EXPECT_EQ(set->fieldText("name"), "M\xFCller");
}

// A database kept in UTF-16 gives the same single-byte text as a UTF-8 one would.
TEST_F(SqliteDriverTest, ReadsTextOfUtf16Databases) {
    file = dir / "utf16.sqlite";
    testing::makeSqliteFile(file,
                            "PRAGMA encoding = 'UTF-16le'; CREATE TABLE artikel (name TEXT);"
                            "INSERT INTO artikel VALUES ('Gr\xC3\xB6\xC3\x9F \xE2\x82\xAC');");
    EXPECT_EQ(openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers)->fieldText("name"),
              "Gr\xF6\xDF \x80");
}

// The table name holds doubled quotes and a second statement. Opening it must read only that
// table, and afterwards artikel must still have its three rows.
TEST_F(SqliteDriverTest, TableNamesAreQuotedNotPasted) {
    testing::makeSqliteFile(file,
                            "CREATE TABLE \"Lager \"\"Nord\"\"; DROP TABLE artikel\" (a);"
                            "INSERT INTO \"Lager \"\"Nord\"\"; DROP TABLE artikel\" VALUES ('x');");
    const auto set =
        openDataSet(link(SourceKind::SqliteTable, "Lager \"Nord\"; DROP TABLE artikel"), drivers);
    EXPECT_EQ(set->fieldText("a"), "x");
    EXPECT_EQ(openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers)->recordCount(), 3);
}

// sortBy matches the field name without regard to case ("NR"). After the sort, the order reads 1,
// 2, 3. Bookmark 1 reaches nr 2 ("zebra") and bookmark 0 reaches nr 1 ("ZEBRA"), i.e. positions in
// the sorted order.
TEST_F(SqliteDriverTest, SortsByAFieldAndKeepsRecordsReachableByBookmark) {
    const auto set = openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers);
    ASSERT_TRUE(set->sortBy("NR"));
    std::string order;
    for (set->first(); !set->eof(); set->next())
        order += *set->fieldText("nr");
    EXPECT_EQ(order, "123");
    ASSERT_TRUE(set->gotoBookmark(Bookmark{1}));
    EXPECT_EQ(set->fieldText("name"), "zebra");
    ASSERT_TRUE(set->gotoBookmark(Bookmark{0}));
    EXPECT_EQ(set->fieldText("name"), "ZEBRA");
    EXPECT_FALSE(set->sortBy("gibt es nicht"));
}

// Far records are reached by SQLite skipping to them, in the statement's order or the chosen one;
// a statement that cannot stand inside another is walked instead.
TEST_F(SqliteDriverTest, ReachesFarRecordsInAnyOrderAndWalksWhatCannotBeNested) {
    // Fills a table with the numbers 1 to 1000 using a recursive CTE.
    testing::makeSqliteFile(file,
                            "CREATE TABLE viele (nr INTEGER);"
                            "INSERT INTO viele WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                            "SELECT i + 1 FROM c WHERE i < 1000) SELECT i FROM c;");
    using Rows = std::vector<std::vector<std::string>>;
    // The trailing line comment checks that the statement can still be used when wrapped. In
    // descending order, position p holds 1000 - p.
    const auto set = openDataSet(
        link(SourceKind::SqliteSql, "SELECT nr FROM viele ORDER BY nr DESC -- bis hier"), drivers);
    // readRows(997, 5) covers positions 997 to 999, so only three rows come back. The cursor stays
    // at position 0.
    EXPECT_EQ(set->readRows(997, 5), (Rows{{"3"}, {"2"}, {"1"}}));
    // From position 0 the cursor moves to position 500, which holds 500. Moving by -499 then lands
    // on position 1, which holds 999.
    set->moveBy(500);
    EXPECT_EQ(set->fieldText("nr"), "500");
    set->moveBy(-499);
    EXPECT_EQ(set->fieldText("nr"), "999");
    ASSERT_TRUE(set->sortBy("nr"));
    // After the ascending sort, position p holds p + 1, so positions 998 and 999 give 999 and
    // 1000.
    EXPECT_EQ(set->readRows(998, 5), (Rows{{"999"}, {"1000"}}));
    EXPECT_EQ(set->readRows(0, 2), (Rows{{"1"}, {"2"}}));
    EXPECT_EQ(set->recordCount(), 1000);
    ASSERT_TRUE(set->sortBy("nr"));  // sorted again: the first sort's table goes
    EXPECT_EQ(set->readRows(500, 1), (Rows{{"501"}}));

    const auto pragma = openDataSet(link(SourceKind::SqliteSql, "PRAGMA table_info(artikel)"),
                                    drivers);
    EXPECT_EQ(pragma->recordCount(), 5);
    // Moving forward 3 and back 1 lands on position 2, which is the third column, "preis".
    // readRows(4, 3) then finds only the last row.
    pragma->moveBy(3);
    pragma->moveBy(-1);
    EXPECT_EQ(pragma->fieldText("name"), "preis");
    EXPECT_EQ(pragma->readRows(4, 3).size(), 1u);
}

// locate needs the whole text to match in the same case, so a prefix fails. A real is matched by
// its comma form.
TEST_F(SqliteDriverTest, LocateComparesTheTextExactly) {
    const auto set = openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers);
    EXPECT_TRUE(set->locate("name", "ZEBRA"));
    EXPECT_EQ(set->fieldText("nr"), "1");
    EXPECT_TRUE(set->locate("name", "M\xFCller"));
    EXPECT_FALSE(set->locate("name", "M\xFC"));
    EXPECT_TRUE(set->locate("preis", "12,5"));
    EXPECT_EQ(set->fieldText("nr"), "3");
}

// Whatever follows the semicolon is ignored, including the designer's comment. The statement
// itself keeps nr 2 and 3, with nr 2 first and a computed zehn of 20.
TEST_F(SqliteDriverTest, SqlRunsTheStatementBeforeTheDesignerModel) {
    const auto set =
        openDataSet(link(SourceKind::SqliteSql,
                         "SELECT name, nr * 10 AS zehn FROM artikel WHERE nr > 1 ORDER BY nr ;  "
                         "/*_FQBMODEL\nanything the designer keeps*/"),
                    drivers);
    EXPECT_EQ(set->fieldNames(), (std::vector<std::string>{"name", "zehn"}));
    EXPECT_EQ(set->recordCount(), 2);
    EXPECT_EQ(set->fieldText("zehn"), "20");
    ASSERT_TRUE(set->sortBy("name"));
    EXPECT_EQ(set->fieldText("name"), "M\xFCller");
}

// Each statement must throw: writes, a second statement after a select, DDL, ATTACH, an empty
// string and a missing table. Afterwards the table still has its three rows and no attached file
// has appeared.
TEST_F(SqliteDriverTest, RefusesWhatIsNotOneReadingStatement) {
    for (const std::string sql :
         {"DELETE FROM artikel", "SELECT 1; DELETE FROM artikel", "CREATE TABLE t (a)",
          "ATTACH DATABASE 'other.db' AS o", "", "SELECT * FROM fehlt"})
        EXPECT_THROW(openDataSet(link(SourceKind::SqliteSql, sql), drivers), DataSourceError)
            << sql;
    EXPECT_EQ(openDataSet(link(SourceKind::SqliteTable, "artikel"), drivers)->recordCount(), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "other.db"));
}

// A missing file must throw without a new file being created, so the file is opened without
// permission to create it. A missing table and a text file that is not a database also throw.
TEST_F(SqliteDriverTest, AMissingFileOrTableIsAnErrorAndNoFileIsCreated) {
    DatabaseLink missingFile = link(SourceKind::SqliteTable, "artikel");
    missingFile.databaseName = (dir / "fehlt.sqlite").string();
    EXPECT_THROW(openDataSet(missingFile, drivers), DataSourceError);
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt.sqlite"));
    EXPECT_THROW(openDataSet(link(SourceKind::SqliteTable, "fehlt"), drivers), DataSourceError);

    std::ofstream(dir / "text.sqlite") << "not a database, just some text that is long enough";
    DatabaseLink notADatabase = missingFile;
    notADatabase.databaseName = (dir / "text.sqlite").string();
    EXPECT_THROW(openDataSet(notADatabase, drivers), DataSourceError);
}

// kunden's AUTOINCREMENT makes SQLite add an internal table that must not be listed. Tables and
// views come back sorted by name, not in the order they were created.
TEST_F(SqliteDriverTest, ListsTablesAndViewsWithoutInternalTables) {
    testing::makeSqliteFile(file,
                            "CREATE TABLE kunden (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
                            "CREATE VIEW billig AS SELECT * FROM artikel WHERE preis < 5;");
    EXPECT_EQ(listTables(link(SourceKind::SqliteTable, ""), drivers),
              (std::vector<std::string>{"artikel", "billig", "kunden"}));
}

}  // namespace
}  // namespace labrix::datasource
