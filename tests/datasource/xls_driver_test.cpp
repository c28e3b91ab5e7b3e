/*
 * These tests read a fixture Excel 97 workbook through the registered Excel drivers. They check
 * sheet listing, field naming, how cells are turned into text, sorting, locating and errors. Every
 * test is skipped when LABRIX_FIXTURES is unset. The column helper walks the whole data set and
 * joins one field's values with "|", so each check reads like a column.
 */
#include "datasource/excel/xls_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "datasource/source_kind.h"

namespace labrix::datasource {
namespace {

// artikel.xls was saved by LibreOffice from artikel.fods beside it:
//   soffice --headless --convert-to xls:"MS Excel 97" artikel.fods
class XlsDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* fixtures = std::getenv("LABRIX_FIXTURES");
        // Without the fixture directory the workbook cannot be found, so the test is skipped
        // instead of failing.
        if (fixtures == nullptr) GTEST_SKIP() << "LABRIX_FIXTURES not set";
        workbook = std::filesystem::path(fixtures) / "datasource" / "artikel.xls";
        addExcelDrivers(drivers);
    }

    DatabaseLink link(std::string sheet) const {
        DatabaseLink l;
        l.databaseName = workbook.string();
        l.tableOrSql = std::move(sheet);
        l.sourceKind = storedKind(SourceKind::ExcelTable);
        return l;
    }

    std::unique_ptr<DataSet> open(std::string sheet) const {
        return openDataSet(link(std::move(sheet)), drivers);
    }

    // Walks from the first record to eof, adding the field's text and a "|" after each value. An
    // empty cell therefore shows up as "||".
    static std::string column(DataSet& set, const std::string& field) {
        std::string values;
        for (set.first(); !set.eof(); set.next()) values += *set.fieldText(field) + "|";
        return values;
    }

    std::filesystem::path workbook;
    DriverRegistry drivers;
};

// Sheet names carry a trailing "$" and come back in workbook order, not sorted.
TEST_F(XlsDriverTest, SheetsAreListedAsJetListsThem) {
    EXPECT_EQ(listTables(link(""), drivers),
              (std::vector<std::string>{"Artikel$", "Preise 2024$", "Leer$"}));
}

TEST_F(XlsDriverTest, FirstRowNamesTheFieldsAndCellsAreText) {
    const auto set = open("Artikel$");
    // A column with no header cell is named by its position, so the sixth column becomes F6.
    // Numbers use a decimal comma, dates read as dd.mm.yyyy, and a date with a time adds hh:mm:ss.
    EXPECT_EQ(set->fieldNames(), (std::vector<std::string>{"Nr", "Bezeichnung", "Preis",
                                                           "Lieferdatum", "Eingang", "F6"}));
    EXPECT_EQ(set->recordCount(), 4);
    EXPECT_EQ(column(*set, "nr"), "3|1|2|4|");
    EXPECT_EQ(column(*set, "Bezeichnung"),
              "SCHRAUBE M4|Mutter Gr\366\337e 5 \200|d\374bel|D\334BEL|");
    EXPECT_EQ(column(*set, "Preis"), "0,1|12,5|1234567,891|-3|");
    EXPECT_EQ(column(*set, "Lieferdatum"), "01.03.2024|31.12.1999||29.02.2024|");
    EXPECT_EQ(column(*set, "Eingang"), "01.03.2024 10:15:00||||");
    EXPECT_EQ(column(*set, "F6"), "lose||?mega||");
}

// The sheet is found with the "$", quoted with the "$", or with no "$" at all.
TEST_F(XlsDriverTest, SheetIsFoundByEveryFormOfItsName) {
    for (const char* name : {"Preise 2024$", "'Preise 2024$'", "Preise 2024"}) {
        const auto set = open(name);
        EXPECT_EQ(set->fieldText("Preis"), "2,25") << name;
    }
}

// The field name is matched without case. Prices -3, 0,1, 12,5 and 1234567,891 sort as numbers,
// giving 4|3|1|2. For dates, the empty cell (Nr 2) sorts first.
TEST_F(XlsDriverTest, SortsEmptyCellsFirstThenNumbersDatesAndTextsWithoutCase) {
    const auto set = open("Artikel$");
    ASSERT_TRUE(set->sortBy("PREIS"));
    EXPECT_EQ(column(*set, "Nr"), "4|3|1|2|");
    ASSERT_TRUE(set->sortBy("Lieferdatum"));
    EXPECT_EQ(column(*set, "Nr"), "2|1|4|3|");
    ASSERT_TRUE(set->sortBy("Bezeichnung"));
    EXPECT_EQ(column(*set, "Nr"), "4|2|1|3|");  // "DÜBEL" before its lower-case twin
    // After the sort by Bezeichnung (4,2,1,3), bookmark 2 reaches Nr 1, and stepping back one
    // record reaches Nr 2.
    ASSERT_TRUE(set->gotoBookmark(Bookmark{2}));
    EXPECT_EQ(set->fieldText("Nr"), "1");
    set->moveBy(-1);
    EXPECT_EQ(set->fieldText("Nr"), "2");
    ASSERT_TRUE(set->sortBy("F6"));
    EXPECT_EQ(column(*set, "Nr"), "1|4|2|3|");  // equal cells keep the sheet's order
}

// A failed locate leaves the cursor where it was, still on Nr 4. A date is found by its shown
// text.
TEST_F(XlsDriverTest, LocateMatchesTheShownTextExactly) {
    const auto set = open("Artikel$");
    ASSERT_TRUE(set->locate("Bezeichnung", "D\334BEL"));
    EXPECT_EQ(set->fieldText("Nr"), "4");
    EXPECT_FALSE(set->locate("Bezeichnung", "D\374bel"));
    EXPECT_EQ(set->fieldText("Nr"), "4");
    ASSERT_TRUE(set->locate("Lieferdatum", "31.12.1999"));
    EXPECT_EQ(set->fieldText("Nr"), "1");
}

TEST_F(XlsDriverTest, AnEmptySheetHasNoFieldsAndNoRecords) {
    const auto set = open("Leer$");
    EXPECT_TRUE(set->fieldNames().empty());
    EXPECT_EQ(set->recordCount(), 0);
    EXPECT_TRUE(set->eof());
}

// The fods source next to the workbook, and a path that does not exist, both throw.
TEST_F(XlsDriverTest, MissingSheetsAndFilesThatAreNoWorkbooksThrow) {
    EXPECT_THROW(open("Fehlt$"), DataSourceError);
    DatabaseLink notAWorkbook = link("Artikel$");
    notAWorkbook.databaseName = (workbook.parent_path() / "artikel.fods").string();
    EXPECT_THROW(openDataSet(notAWorkbook, drivers), DataSourceError);
    notAWorkbook.databaseName = "/nonexistent/LAGER.XLS";
    EXPECT_THROW(openDataSet(notAWorkbook, drivers), DataSourceError);
}

}  // namespace
}  // namespace labrix::datasource
