/*
 * Tests RecordPages, which serves grid cells from a LinkedSource. It reads records in pages of
 * kPageRows rows, keeps only the latest kKeptPages pages, counts the rows it read, and puts the
 * data set back on its current record. The fixture makes a 1000-row SQLite table where row i holds
 * nr i+1 and the name "A" followed by that number.
 */
#include "datasource/record_pages.h"

#include <gtest/gtest.h>

#include "datasource/source_kind.h"
#include "datasource/standard_drivers.h"
#include "scratch_directory.h"
#include "sqlite_fixture.h"

namespace labrix::datasource {
namespace {

class RecordPagesTest : public testing::ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        testing::makeSqliteFile(dir / "lager.sqlite",
                                "CREATE TABLE artikel (nr INTEGER, name TEXT);"
                                "INSERT INTO artikel WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                                "SELECT i + 1 FROM c WHERE i < 1000) SELECT i, 'A' || i FROM c;");
        DatabaseLink link;
        link.databaseName = (dir / "lager.sqlite").string();
        link.tableOrSql = "artikel";
        link.sourceKind = storedKind(SourceKind::SqliteTable);
        source.open(link);
    }

    DriverRegistry drivers = standardDrivers();
    LinkedSource source{drivers};
    RecordPages pages{source};
};

TEST_F(RecordPagesTest, ReadsOnlyThePagesAskedForAndLeavesTheCurrentRecord) {
    // The set is moved to the fifth record (nr 5), and the last check shows that reading pages
    // puts it back there.
    source.dataSet()->moveBy(4);
    EXPECT_EQ(pages.rowCount(), 1000);
    EXPECT_EQ(pages.text(999, 1), "A1000");
    EXPECT_EQ(pages.text(998, 0), "999");
    // Row 999 is on the last, partial page, so only 1000 % kPageRows rows were read. Row 998 on
    // the same page cost nothing more.
    EXPECT_EQ(pages.rowsRead(), 1000 % RecordPages::kPageRows);
    EXPECT_EQ(pages.text(0, 1), "A1");
    EXPECT_EQ(pages.rowsRead(), 1000 % RecordPages::kPageRows + RecordPages::kPageRows);
    // A row or column out of range gives empty text without reading.
    EXPECT_EQ(pages.text(1000, 0), "");
    EXPECT_EQ(pages.text(-1, 0), "");
    EXPECT_EQ(pages.text(3, 7), "");
    EXPECT_EQ(source.dataSet()->fieldText("nr"), "5");
}

TEST_F(RecordPagesTest, KeepsTheLatestPagesOnly) {
    // One page more than are kept is read, so the first page has to be dropped.
    const std::int64_t pageCount = static_cast<std::int64_t>(RecordPages::kKeptPages) + 1;
    for (std::int64_t page = 0; page < pageCount; ++page)
        pages.text(page * RecordPages::kPageRows, 0);
    const std::int64_t read = pages.rowsRead();
    // The last row of the newest page is read without reading more rows.
    pages.text(pageCount * RecordPages::kPageRows - 1, 0);  // the latest page: kept
    EXPECT_EQ(pages.rowsRead(), read);
    pages.text(0, 0);  // the first page: dropped for the latest
    EXPECT_EQ(pages.rowsRead(), read + RecordPages::kPageRows);
}

TEST_F(RecordPagesTest, ForgetReadsThePagesAgainInTheNewOrder) {
    EXPECT_EQ(pages.text(0, 1), "A1");
    // forget drops every page, so the sorted order is read afresh. In text order "A10" follows
    // "A1", and the two reads cost two pages.
    source.dataSet()->sortBy("name");
    pages.forget();
    EXPECT_EQ(pages.text(0, 1), "A1");
    EXPECT_EQ(pages.text(1, 1), "A10");
    EXPECT_EQ(pages.rowsRead(), 2 * RecordPages::kPageRows);
}

TEST_F(RecordPagesTest, AClosedSourceShowsNoRecords) {
    // With the source closed, RecordPages has no data set and shows no rows.
    source.close();
    EXPECT_EQ(pages.rowCount(), 0);
    EXPECT_EQ(pages.text(0, 0), "");
}

}  // namespace
}  // namespace labrix::datasource
