/*
 * These tests cover the text-file driver: separator detection, format detection, and reading CSV
 * and TXT files into data sets with field names and text values. The read helper walks a whole
 * data set into a table of rows, and the tests compare that table for files written in different
 * encodings, line endings and quotings. The expected text is always in single-byte form, whether
 * the file was UTF-8 or not.
 */
#include "datasource/text/text_driver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datasource/source_kind.h"
#include "datasource/text/text_format.h"
#include "scratch_directory.h"

namespace labrix::datasource {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Counts semicolons, commas and tabs outside quotes, and the one found most often wins. A tie
// between a semicolon and another character goes to the semicolon. The "a,b\tc" case shows that a
// tie between a comma and a tab goes to the tab. A header with no separator at all gives a
// semicolon.
TEST(TextSeparator, TheMostFrequentOutsideQuotesWinsSemicolonOnATie) {
    const struct {
        std::string_view header;
        char expected;
    } cases[] = {
        {"a;b;c", ';'},   {"a,b,c", ','}, {"a\tb\tc", '\t'},    {"a;b,c", ';'},
        {"a,b\tc", '\t'}, {"nur", ';'},   {"\"x;y;z\",b", ','}, {"a,b,c;d", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectSeparator(c.header), c.expected) << c.header;
}

class TextDriverTest : public testing::ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        addTextDrivers(drivers);
    }


    // Field names, then every record as it reads.
    Table read(const DatabaseLink& link) {
        const auto set = openDataSet(link, drivers);
        Table table{set->fieldNames()};
        for (set->first(); !set->eof(); set->next()) {
            std::vector<std::string> row;
            for (const auto& name : set->fieldNames())
                row.push_back(set->fieldText(name).value_or("<none>"));
            table.push_back(row);
        }
        EXPECT_EQ(set->recordCount(), static_cast<std::int64_t>(table.size() - 1));
        return table;
    }

    DriverRegistry drivers;
};

// Each file must give the same table. The cases cover CRLF, a missing final newline, a BOM with
// tabs, CR-only lines with quotes, and blank lines, which are skipped.
TEST_F(TextDriverTest, ReadsEachWayOfWritingTheSameTable) {
    const Table expected{{"Nr", "Name"}, {"1", "M\xFCller"}, {"2", "Fu\xDF"}};
    const struct {
        std::string name;
        std::string bytes;
    } cases[] = {
        {"cp1252.txt", "Nr;Name\r\n1;M\xFCller\r\n2;Fu\xDF\r\n"},
        {"utf8.csv", "Nr,Name\n1,M\xC3\xBCller\n2,Fu\xC3\x9F"},
        {"bom.CSV", "\xEF\xBB\xBFNr\tName\n1\tM\xC3\xBCller\n2\tFu\xC3\x9F\n"},
        {"quoted.txt", "\"Nr\";\"Name\"\r1;\"M\xFCller\"\r\"2\";Fu\xDF\r"},
        {"blank-lines.txt", "Nr;Name\n\n1;M\xFCller\r\n\r\n2;Fu\xDF\n\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(fileTable(c.name, c.bytes)), expected) << c.name;
}

// The source dialog shows how a chosen text file is read.
TEST_F(TextDriverTest, TheFormatOfAFileIsHowItsRecordsAreRead) {
    const struct {
        std::string name;
        std::string bytes;
        char separator;
        bool utf8;
    } cases[] = {
        {"cp1252.txt", "Nr;Name\r\n1;M\xFCller\r\n", ';', false},
        {"utf8.csv", "Nr,Name\n1,M\xC3\xBCller\n", ',', true},
        {"bom.csv", "\xEF\xBB\xBFNr\tName\n", '\t', true},
        {"ascii.csv", "Nr,Name\n1,Anna\n", ',', false},
    };
    for (const auto& c : cases) {
        const std::optional<TextFormat> format = textTableFormat(fileTable(c.name, c.bytes));
        ASSERT_TRUE(format) << c.name;
        EXPECT_EQ(format->separator, c.separator) << c.name;
        EXPECT_EQ(format->utf8, c.utf8) << c.name;
    }
    EXPECT_THROW(textFileFormat(dir / "fehlt.csv"), DataSourceError);
    DatabaseLink missing = fileTable("da.csv", "a;b\n");
    missing.tableOrSql = "fehlt.csv";
    EXPECT_EQ(textTableFormat(missing), std::nullopt);
    EXPECT_EQ(textTableFormat(fileTable("kunden.dbf", "a;b\n")), std::nullopt);
}

// A doubled quote inside quotes stands for one quote. A quoted CRLF stays part of the value. The
// line ",," gives three empty fields.
TEST_F(TextDriverTest, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks) {
    const Table table =
        read(fileTable("q.csv", "a,b,c\n\"x, y\",\"sagt \"\"hallo\"\"\",\"zwei\r\nZeilen\"\n,,\n"));
    EXPECT_EQ(table,
              (Table{{"a", "b", "c"}, {"x, y", "sagt \"hallo\"", "zwei\r\nZeilen"}, {"", "", ""}}));
}

TEST_F(TextDriverTest, AQuoteNeverClosedTakesTheRestOfTheFileAndIsReportedOnceWithItsLine) {
    const DatabaseLink link = fileTable("offen.csv", "a;b\r\n1;\"zwei\r\nZeilen\"\r\n2;\"offen\n3;y\n");
    EXPECT_EQ(read(link), (Table{{"a", "b"}, {"1", "zwei\r\nZeilen"}, {"2", "offen\n3;y\n"}}));
    const auto set = openDataSet(link, drivers);
    for (set->first(); !set->eof(); set->next()) {
    }
    set->recordCount();
    ASSERT_EQ(set->warnings().size(), 1u);
    EXPECT_NE(set->warnings()[0].find("offen.csv line 4: a quoted field is never closed"),
              std::string::npos)
        << set->warnings()[0];
    EXPECT_TRUE(openDataSet(fileTable("zu.csv", "a;b\n1;\"x\"\n"), drivers)->warnings().empty());
}

// Missing trailing fields read as empty, and extra fields beyond the header are dropped.
TEST_F(TextDriverTest, ShortRecordsHaveEmptyFieldsAndLongOnesAreCut) {
    EXPECT_EQ(read(fileTable("r.txt", "a;b;c\n1\n1;2;3;4\n")),
              (Table{{"a", "b", "c"}, {"1", "", ""}, {"1", "2", "3"}}));
}

TEST_F(TextDriverTest, OneBadByteMakesTheWholeFileCodePage1252) {
    // The first non-ASCII text is valid UTF-8, a later one is not: the file is not UTF-8.
    const std::string body(70000, 'x');
    // The invalid byte comes after 70000 bytes of body, so it lies beyond the first non-ASCII
    // text. The earlier valid UTF-8 sequence is then kept as two separate bytes.
    const Table table = read(fileTable("mixed.txt", "a;b\n\xC3\xBC;" + body + "\n\xFC;y\n"));
    EXPECT_EQ(table[1][0], "\xC3\xBC");
    EXPECT_EQ(table[2][0], "\xFC");
}

// Field names match without regard to case, but locate does not: "b" finds Nr 3, not Nr 2. Text
// sources cannot be sorted, so sortBy returns false.
TEST_F(TextDriverTest, NavigatesAndLocatesInTheFile) {
    const auto set = openDataSet(fileTable("n.txt", "Nr;Name\n1;a\n2;B\n3;b\n"), drivers);
    set->moveBy(2);
    EXPECT_EQ(set->fieldText("nr"), "3");
    set->moveBy(-1);
    EXPECT_EQ(set->fieldText("Name"), "B");
    EXPECT_TRUE(set->locate("Name", "b"));
    EXPECT_EQ(set->fieldText("Nr"), "3");
    EXPECT_TRUE(set->gotoBookmark(Bookmark{0}));
    EXPECT_EQ(set->fieldText("Name"), "a");
    EXPECT_FALSE(set->sortBy("Name"));
}

// An empty file has no header and throws. A file with only a header opens with eof set and no
// records.
TEST_F(TextDriverTest, AFileWithoutHeaderOrWithoutRecords) {
    EXPECT_THROW(openDataSet(fileTable("empty.txt", ""), drivers), DataSourceError);
    const auto set = openDataSet(fileTable("header.txt", "a;b\r\n"), drivers);
    EXPECT_TRUE(set->eof());
    EXPECT_EQ(set->recordCount(), 0);
    DatabaseLink missing = fileTable("x.txt", "a");
    missing.tableOrSql = "fehlt.txt";
    EXPECT_THROW(openDataSet(missing, drivers), DataSourceError);
}

// Only .txt and .csv files of any letter case, with kind FileTable, get a driver.
TEST_F(TextDriverTest, TakesTextFilesOfKindZeroOnly) {
    DatabaseLink link;
    for (const auto& [name, kind, taken] : std::vector<std::tuple<std::string, SourceKind, bool>>{
             {"a.TXT", SourceKind::FileTable, true},
             {"a.csv", SourceKind::FileTable, true},
             {"a.dbf", SourceKind::FileTable, false},
             {"a.txt", SourceKind::SqliteTable, false},
         }) {
        link.tableOrSql = name;
        link.sourceKind = storedKind(kind);
        EXPECT_EQ(drivers.driverFor(link) != nullptr, taken) << name;
    }
}

}  // namespace
}  // namespace labrix::datasource
