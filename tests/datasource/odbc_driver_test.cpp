/*
 * Runs the ODBC and Access drivers against a private PostgreSQL server. The suite starts it once
 * and kSetupSql fills it with tables, a view, an oddly named table and a role that must give a
 * password. Each test registers the drivers in its own DriverRegistry and opens data sets through
 * openDataSet with a DatabaseLink built by link(). The checks cover field names, values in the
 * program's text forms, moves, bookmarks, locate and sorting. Later tests cover refused writes,
 * sources that cannot be opened, remembered logins reaching the server, and the alias catalog.
 */
#include "datasource/odbc/odbc_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "datasource/access/mdb_driver.h"
#include "datasource/odbc/odbc_alias_catalog.h"
#include "datasource/odbc/odbc_logins.h"
#include "datasource/source_kind.h"
#include "datasource/standard_drivers.h"
#include "support/private_postgres.h"

namespace labrix::datasource {
namespace {

using ::testing::UnorderedElementsAre;

// Texts below are UTF-8 on the server and code page 1252 in the program.
constexpr const char* kSetupSql =
    "CREATE TABLE artikel (nr integer, bezeichnung text, preis numeric(10,2),"
    "  gewicht double precision, lieferdatum date, eingang timestamp, sscc numeric(18,0));"
    "INSERT INTO artikel VALUES"
    " (3, 'SCHRAUBE M4', 0.10, 0.5, '2024-03-01', '2024-03-01 10:15:00', 340123450000000017),"
    " (1, 'M\xC3\xBCller Ma\xC3\x9F 5 \xE2\x82\xAC', 12.50, 1e20, '1999-12-31', '1999-12-31 00:00',"
    "  NULL),"
    " (2, 'schraube m4', NULL, NULL, NULL, NULL, NULL),"
    " (4, '\xCE\xA9mega', 100.00, -1.5, '2024-02-29', '2024-02-29 23:59:59.5', 0);"
    "CREATE TABLE \"Lager \"\"Nord\"\"; DROP TABLE artikel\" (fach text);"
    "INSERT INTO \"Lager \"\"Nord\"\"; DROP TABLE artikel\" VALUES ('A-12');"
    "CREATE VIEW teure_artikel AS SELECT nr, preis FROM artikel WHERE preis > 10;"
    "CREATE TABLE notizen (text text);"
    "INSERT INTO notizen VALUES (repeat('\xC3\xA4', 5000));"
    // leser has to give its password; everyone else is trusted.
    "CREATE ROLE leser LOGIN PASSWORD 'ge;heim={1}';"
    "CREATE TEMP TABLE hba (line text);"
    "INSERT INTO hba VALUES ('host all leser 127.0.0.1/32 scram-sha-256'),"
    " ('local all all trust'), ('host all all 127.0.0.1/32 trust');"
    "DO $$ BEGIN EXECUTE format('COPY hba TO %L', current_setting('hba_file')); END $$;"
    "SELECT pg_reload_conf();";

// The name holds a double quote, a semicolon and a DROP statement, so pasting it unquoted into SQL
// would fail or run the second statement.
constexpr const char* kOddTable = "Lager \"Nord\"; DROP TABLE artikel";

// Every ODBC test shares one server: the driver manager reads its ini files once per process.
class OdbcDriverTest : public ::testing::Test {
protected:
    // Besides the data source "Lager", the extra entries name a Firebird driver whose library path
    // does not exist and a "Buchhaltung" data source that uses it, so that source is listed but
    // cannot connect. A failure is kept as text rather than thrown, and each test's SetUp reports
    // it.
    static void SetUpTestSuite() {
        startError() = server().start("Lager", "[Firebird]\nDriver=/nonexistent/libOdbcFb.so\n",
                                      "[Buchhaltung]\nDriver=Firebird\n");
        // The setup SQL runs only after a clean start, so the first failure is the one kept.
        if (startError().empty() && !server().runSql(kSetupSql))
            startError() = "the test tables were not made";
    }
    static void TearDownTestSuite() { server().stop(); }

    // Function-local statics give every test of the suite the same server and the same error text.
    static testing::PrivatePostgres& server() {
        static testing::PrivatePostgres instance;
        return instance;
    }
    static std::string& startError() {
        static std::string error;
        return error;
    }

    // The ASSERT stops each test when the suite's server never came up. Drivers are added here
    // because every test has its own registry.
    void SetUp() override {
        ASSERT_EQ(startError(), "");
        addOdbcDrivers(drivers);
        addAccessDrivers(drivers);
    }

    // storedKind turns the enum into the number a DatabaseLink keeps.
    static DatabaseLink link(SourceKind kind, std::string databaseName, std::string tableOrSql) {
        DatabaseLink l;
        l.databaseName = std::move(databaseName);
        l.tableOrSql = std::move(tableOrSql);
        l.sourceKind = storedKind(kind);
        return l;
    }

    std::unique_ptr<DataSet> open(SourceKind kind, std::string tableOrSql) const {
        return openDataSet(link(kind, "Lager", std::move(tableOrSql)), drivers);
    }

    // Walks the whole set from first to eof, adding each record's text and a space, so "4 3 2 "
    // means three records. It leaves the set at eof.
    static std::string column(DataSet& set, const std::string& field) {
        std::string values;
        for (set.first(); !set.eof(); set.next()) values += *set.fieldText(field) + " ";
        return values;
    }

    DriverRegistry drivers;
};

TEST_F(OdbcDriverTest, AliasTableGivesItsFieldsInTableOrderAndEveryValueAsText) {
    const auto set = open(SourceKind::AliasTable, "artikel");
    const std::vector<std::string> fields = {"nr",          "bezeichnung", "preis", "gewicht",
                                             "lieferdatum", "eingang",     "sscc"};
    ASSERT_EQ(set->fieldNames(), fields);
    // Prices lose trailing zeros and take a decimal comma (0.10 reads "0,1"), and 1e20 reads
    // "1E20". A midnight timestamp shows its date alone, and the half second in row 4 is cut. NULL
    // reads as empty text. The first character of row 4's name has no code page 1252 form, so it
    // reads as '?'.
    const std::vector<std::vector<std::string>> rows = {
        {"3", "SCHRAUBE M4", "0,1", "0,5", "01.03.2024", "01.03.2024 10:15:00",
         "340123450000000017"},
        {"1", "M\xFCller Ma\xDF 5 \x80", "12,5", "1E20", "31.12.1999", "31.12.1999", ""},
        {"2", "schraube m4", "", "", "", "", ""},
        {"4", "?mega", "100", "-1,5", "29.02.2024", "29.02.2024 23:59:59", "0"},
    };
    set->first();
    for (const auto& row : rows) {
        ASSERT_FALSE(set->eof());
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(set->fieldText(fields[i]), row[i]) << fields[i];
        set->next();
    }
    EXPECT_TRUE(set->eof());
    // At eof, fieldText still gives the last record's value. Field names match without regard to
    // case.
    EXPECT_EQ(set->fieldText("NR"), "4");
    EXPECT_EQ(set->recordCount(), 4);
}

TEST_F(OdbcDriverTest, MovesBackAndToBookmarksByRunningTheStatementAgain) {
    const auto set = open(SourceKind::AliasTable, "artikel");
    // From the first record, moveBy(2) lands on the third (nr 2). The record is read again after
    // recordCount to show that counting leaves the position alone.
    set->moveBy(2);
    EXPECT_EQ(set->fieldText("nr"), "2");
    EXPECT_EQ(set->recordCount(), 4);
    EXPECT_EQ(set->fieldText("nr"), "2");
    const auto third = set->bookmark();
    // moveBy(-5) from the third record stops at the first (nr 3), while moveBy(10) runs past the
    // end to eof.
    set->moveBy(-5);
    EXPECT_EQ(set->fieldText("nr"), "3");
    set->moveBy(10);
    EXPECT_TRUE(set->eof());
    ASSERT_TRUE(third && set->gotoBookmark(*third));
    EXPECT_EQ(set->fieldText("bezeichnung"), "schraube m4");
    // Bookmarks are row positions from 0, so Bookmark{4} lies past the four rows. The failed jump
    // leaves the set on the bookmarked record.
    EXPECT_FALSE(set->gotoBookmark(Bookmark{4}));
    EXPECT_EQ(set->fieldText("nr"), "2");
}

TEST_F(OdbcDriverTest, LocateMatchesTheStoredTextExactly) {
    const auto set = open(SourceKind::AliasTable, "artikel");
    // locate matches the whole stored text, including its case, but it finds the field name in any
    // case. Numbers are compared in the program's form, "12,5". A failed locate keeps the current
    // record.
    ASSERT_TRUE(set->locate("bezeichnung", "schraube m4"));
    EXPECT_EQ(set->fieldText("nr"), "2");
    ASSERT_TRUE(set->locate("BEZEICHNUNG", "SCHRAUBE M4"));
    EXPECT_EQ(set->fieldText("nr"), "3");
    EXPECT_FALSE(set->locate("bezeichnung", "Schraube M4"));
    EXPECT_FALSE(set->locate("bezeichnung", "SCHRAUBE"));
    EXPECT_EQ(set->fieldText("nr"), "3");
    ASSERT_TRUE(set->locate("preis", "12,5"));
    EXPECT_EQ(set->fieldText("nr"), "1");
}

TEST_F(OdbcDriverTest, TableNamesAreQuotedNotPasted) {
    const auto set = open(SourceKind::AliasTable, kOddTable);
    EXPECT_EQ(set->fieldText("fach"), "A-12");
    // artikel still has four rows after the odd table was opened, so the DROP in its name never
    // ran.
    EXPECT_EQ(open(SourceKind::AliasTable, "artikel")->recordCount(), 4);
}

TEST_F(OdbcDriverTest, LongValuesArriveWhole) {
    const auto set = open(SourceKind::AliasTable, "notizen");
    // Each two-byte UTF-8 character on the server arrives as one code page 1252 byte, so 10000
    // server bytes must come back as exactly 5000.
    EXPECT_EQ(set->fieldText("text"), std::string(5000, '\xE4'));
}

TEST_F(OdbcDriverTest, SqlRunsUpToTheModelMarkerAndSortsByAField) {
    // The marker and everything after it are cut before the statement runs. Otherwise the trailing
    // model text would be sent to the server as SQL.
    const auto set = open(SourceKind::OdbcSql,
                          "SELECT nr, bezeichnung FROM artikel WHERE nr > 1 ORDER BY nr DESC; "
                          "/*_FQBMODEL\nmodel text");
    EXPECT_EQ(set->fieldNames(), (std::vector<std::string>{"nr", "bezeichnung"}));
    EXPECT_EQ(column(*set, "nr"), "4 3 2 ");
    // sortBy reorders the statement's rows in the program: the field name matches without case,
    // and the next pass reads nr ascending.
    ASSERT_TRUE(set->sortBy("NR"));
    EXPECT_EQ(column(*set, "nr"), "2 3 4 ");
    EXPECT_EQ(set->recordCount(), 3);
    ASSERT_TRUE(set->sortBy("bezeichnung"));
    EXPECT_EQ(column(*set, "nr"), "3 2 4 ");
    // Bookmarks follow the current order: position 2 is nr 4 after sorting by bezeichnung.
    ASSERT_TRUE(set->gotoBookmark(Bookmark{2}));
    EXPECT_EQ(set->fieldText("nr"), "4");
    // An unknown field refuses the sort and keeps the current record.
    EXPECT_FALSE(set->sortBy("fehlt"));
    EXPECT_EQ(set->fieldText("nr"), "4");
}

TEST_F(OdbcDriverTest, AliasTablesKeepTheServersOrder) {
    const auto set = open(SourceKind::AliasTable, "artikel");
    set->next();
    // Alias tables refuse sortBy. The record reached by next (nr 1) stays current, and the rows
    // keep their insertion order.
    EXPECT_FALSE(set->sortBy("nr"));
    EXPECT_EQ(set->fieldText("nr"), "1");
    EXPECT_EQ(column(*set, "nr"), "3 1 2 4 ");
}

TEST_F(OdbcDriverTest, StatementsThatWriteAreRefusedByTheReadOnlySession) {
    for (const char* sql :
         {"INSERT INTO artikel (nr) VALUES (9) RETURNING nr", "DELETE FROM artikel RETURNING nr",
          "CREATE TABLE kopie AS SELECT * FROM artikel"}) {
        // Each of these statements would also return rows, yet the session is read-only and
        // opening throws.
        EXPECT_THROW(open(SourceKind::OdbcSql, sql), DataSourceError) << sql;
    }
    // The row count and the table list are unchanged, so neither the insert or delete nor the new
    // table took effect.
    EXPECT_EQ(open(SourceKind::AliasTable, "artikel")->recordCount(), 4);
    EXPECT_THAT(listTables(link(SourceKind::AliasTable, "Lager", ""), drivers),
                UnorderedElementsAre("artikel", "teure_artikel", "notizen", kOddTable));
}

TEST_F(OdbcDriverTest, SourcesThatCannotBeOpenedThrow) {
    // The links fail in these ways, in order: an unknown data source, a name that adds a Driver
    // attribute, a missing table, a data source whose driver cannot load, a syntax error, a
    // statement with no result set, and both Access kinds on a missing file.
    const std::array links = {
        link(SourceKind::AliasTable, "Unbekannt", "artikel"),
        link(SourceKind::AliasTable, "Lager;Driver=MDBTools", "artikel"),
        link(SourceKind::AliasTable, "Lager", "fehlt"),
        link(SourceKind::AliasTable, "Buchhaltung", "konten"),  // its driver is not installed
        link(SourceKind::OdbcSql, "Lager", "SELEKT 1"),
        link(SourceKind::OdbcSql, "Lager", "SET search_path TO public"),  // returns no records
        link(SourceKind::AccessTable, "/nonexistent/LAGER.MDB", "Artikel"),
        link(SourceKind::AccessSql, "/nonexistent/LAGER.MDB", "SELECT * FROM Artikel"),
    };
    for (const DatabaseLink& l : links)
        EXPECT_THROW(openDataSet(l, drivers), DataSourceError)
            << l.databaseName << " " << l.tableOrSql;
}

TEST_F(OdbcDriverTest, TheProgramsDriversTakeEveryOdbcAccessAndExcelKind) {
    // The program's registry must have a driver for each of these five kinds. The kind is printed
    // as its stored number when one is missing.
    const DriverRegistry standard = standardDrivers();
    for (const SourceKind kind :
         {SourceKind::AliasTable, SourceKind::OdbcSql, SourceKind::AccessTable,
          SourceKind::AccessSql, SourceKind::ExcelTable})
        EXPECT_NE(standard.driverFor(link(kind, "x", "y")), nullptr) << int(storedKind(kind));
    EXPECT_EQ(openDataSet(link(SourceKind::OdbcSql, "Lager", "SELECT 7 AS sieben"), standard)
                  ->fieldText("sieben"),
              "7");
}

// A login typed for a data source in this run reaches its server; the link names the data source
// only.
TEST_F(OdbcDriverTest, ALoginTypedForADataSourceLogsInWithIt) {
    OdbcLogins logins;
    DriverRegistry withLogins;
    // With an OdbcLogins object the drivers look up the login each time they open, so a login
    // remembered later changes the next open.
    addOdbcDrivers(withLogins, &logins);
    const DatabaseLink who = link(SourceKind::OdbcSql, "Lager", "SELECT current_user AS wer");
    // With no login, the connection uses the default user the server trusts.
    EXPECT_EQ(openDataSet(who, withLogins)->fieldText("wer"), "postgres");
    // The login is remembered as "LAGER" yet used for the link "Lager". The password holds ';',
    // '=' and braces, so it only works when passed braced.
    logins.remember("LAGER", {"leser", "ge;heim={1}"});
    EXPECT_EQ(openDataSet(who, withLogins)->fieldText("wer"), "leser");
    EXPECT_THAT(OdbcAliasCatalog(&logins).tableNames("Lager"), ::testing::Contains("artikel"));
    // An empty login goes back to the default user.
    logins.remember("Lager", {});
    EXPECT_EQ(openDataSet(who, withLogins)->fieldText("wer"), "postgres");

    // nullopt means a connection with that login succeeded. The others fail on a wrong password,
    // an unknown role, an unknown data source, and a user name that would add a UID attribute.
    EXPECT_EQ(odbcConnectionProblem("Lager", {"leser", "ge;heim={1}"}), std::nullopt);
    EXPECT_NE(odbcConnectionProblem("Lager", {"leser", "ge"}), std::nullopt);
    EXPECT_NE(odbcConnectionProblem("Lager", {"niemand", ""}), std::nullopt);
    EXPECT_NE(odbcConnectionProblem("Unbekannt", {}), std::nullopt);
    EXPECT_NE(odbcConnectionProblem("Lager", {"leser;UID=postgres", ""}), std::nullopt);
}

TEST_F(OdbcDriverTest, AliasesAreTheDataSourceNamesWithTheirDriversAndTables) {
    // A catalog built without logins reads the data sources and their drivers. driverName ignores
    // case and gives "" for an unknown name. The data source whose driver cannot load lists no
    // tables.
    const OdbcAliasCatalog catalog;
    EXPECT_THAT(catalog.aliasNames(), UnorderedElementsAre("Lager", "Buchhaltung"));
    EXPECT_EQ(catalog.driverName("Buchhaltung"), "Firebird");
    EXPECT_EQ(catalog.driverName("lager"), "PostgreSQL Unicode");
    EXPECT_EQ(catalog.driverName("Unbekannt"), "");
    EXPECT_THAT(catalog.tableNames("Lager"),
                UnorderedElementsAre("artikel", "teure_artikel", "notizen", kOddTable));
    EXPECT_TRUE(catalog.tableNames("Buchhaltung").empty());
}

}  // namespace
}  // namespace labrix::datasource
