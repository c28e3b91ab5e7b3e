/*
 * Tests CursorDataSet's navigation over an in-memory RowSource. The suite runs once with a source
 * that only streams forward and once with one that seeks directly. MemoryRows adds to a rewind
 * counter the test owns and counts its direct seeks, so tests can see whether the cursor restarted
 * from the beginning or jumped. The parameterized suite covers moving, end of data, bookmarks,
 * lookup, sorting, closing and reading windows of rows. Two plain tests check when a seeking
 * source is seeked rather than stepped, and that a streaming one is not rewound for forward moves.
 */
#include "datasource/cursor_data_set.h"

#include <gtest/gtest.h>

namespace labrix::datasource {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows from memory; counts rewinds so that tests see when the cursor walks from the start.
class MemoryRows final : public RowSource {
public:
    // rewinds is held by reference, so the counter must outlive the source. The fixture member or
    // local variable passed in does.
    MemoryRows(std::vector<std::string> names, Rows rows, bool seeks, int& rewinds)
        : names_(std::move(names)), rows_(std::move(rows)), seeks_(seeks), rewinds_(rewinds) {}

    const std::vector<std::string>& fieldNames() const override { return names_; }
    void rewind() override {
        ++rewinds_;
        next_ = 0;
    }
    bool advance() override {
        // At the end, advance returns false and leaves current_ alone, so text keeps reading the
        // last row.
        if (next_ >= rows_.size()) return false;
        current_ = next_++;
        return true;
    }
    // at() throws when no row exists, for example on an empty source.
    std::string text(std::size_t column) override { return rows_.at(current_).at(column); }
    std::int64_t rowCount() override { return static_cast<std::int64_t>(rows_.size()); }
    void close() override {}
    bool seeksDirectly() const override { return seeks_; }
    int seekCount = 0;
    bool seek(std::int64_t row) override {
        // A streaming source hands off to the base RowSource::seek. seekCount counts only direct
        // seeks.
        if (!seeks_) return RowSource::seek(row);
        ++seekCount;
        // An out-of-range row is refused without moving the position.
        if (row < 0 || row >= rowCount()) return false;
        current_ = static_cast<std::size_t>(row);
        // next_ is set past the row just reached, so a following advance continues with the row
        // after it.
        next_ = current_ + 1;
        return true;
    }

private:
    std::vector<std::string> names_;
    Rows rows_;
    bool seeks_;
    int& rewinds_;
    std::size_t next_ = 0;
    std::size_t current_ = 0;
};

// Every rule holds for sources that stream and for sources that seek.
class CursorRules : public ::testing::TestWithParam<bool> {
protected:
    CursorDataSet make(Rows rows) {
        return CursorDataSet(std::make_unique<MemoryRows>(std::vector<std::string>{"Nr", "Name"},
                                                          std::move(rows), GetParam(), rewinds));
    }
    static std::string nr(CursorDataSet& set) { return set.fieldText("Nr").value_or("<none>"); }

    int rewinds = 0;
    // Nr equals position plus one, for example position 4 holds "5".
    const Rows five{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}};
};

TEST_P(CursorRules, NextRunsPastTheLastRecordOntoEofAndKeepsTheLastRecord) {
    auto set = make(five);
    std::string walked;
    for (set.first(); !set.eof(); set.next())
        walked += nr(set);
    EXPECT_EQ(walked, "12345");
    // After running onto eof, the last record stays current and its bookmark is position 4.
    EXPECT_EQ(nr(set), "5");
    EXPECT_EQ(set.bookmark(), Bookmark{4});
    set.next();
    EXPECT_TRUE(set.eof());
    EXPECT_EQ(nr(set), "5");
}

TEST_P(CursorRules, MoveByStopsAtEitherEnd) {
    const struct {
        std::int64_t from, by;
        std::string expected;
        bool eof;
    } cases[] = {
        {0, 2, "3", false},  {0, 4, "5", false},  {0, 5, "5", true},  {1, 100, "5", true},
        {3, -2, "2", false}, {3, -9, "1", false}, {2, 0, "3", false},
    };
    for (const auto& c : cases) {
        auto set = make(five);
        // The first moveBy starts from record 1, so `from` is a zero-based position.
        set.moveBy(c.from);
        set.moveBy(c.by);
        EXPECT_EQ(nr(set), c.expected) << c.from << " by " << c.by;
        EXPECT_EQ(set.eof(), c.eof) << c.from << " by " << c.by;
    }
}

TEST_P(CursorRules, MovingBackAfterEofClearsIt) {
    auto set = make(five);
    set.moveBy(10);
    // moveBy(10) leaves record 5 current with eof set. Moving back one then lands on record 4, so
    // eof is not a separate position.
    set.moveBy(-1);
    EXPECT_FALSE(set.eof());
    EXPECT_EQ(nr(set), "4");
}

TEST_P(CursorRules, AnEmptySetHasNoCurrentRecord) {
    auto set = make({});
    EXPECT_TRUE(set.isOpen());
    EXPECT_TRUE(set.eof());
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_EQ(set.fieldText("Nr"), std::nullopt);
    EXPECT_EQ(set.bookmark(), std::nullopt);
    set.next();
    set.moveBy(-1);
    EXPECT_TRUE(set.eof());
    // Even an empty value finds nothing when there are no records.
    EXPECT_FALSE(set.locate("Nr", ""));
}

TEST_P(CursorRules, FieldsAreFoundWithoutRegardToCase) {
    auto set = make(five);
    EXPECT_EQ(set.fieldText("NAME"), "a");
    EXPECT_EQ(set.fieldText("name"), "a");
    EXPECT_EQ(set.fieldText("Menge"), std::nullopt);
}

TEST_P(CursorRules, BookmarksRevisitRecordsInAnyOrder) {
    auto set = make(five);
    for (const std::int64_t position : {3, 1, 4, 0}) {
        ASSERT_TRUE(set.gotoBookmark(Bookmark{position}));
        EXPECT_EQ(nr(set), std::to_string(position + 1));
    }
    EXPECT_FALSE(set.gotoBookmark(Bookmark{5}));
    EXPECT_FALSE(set.gotoBookmark(Bookmark{-1}));
    // The failed bookmarks leave record 1, the last one reached, current.
    EXPECT_EQ(nr(set), "1");
}

TEST_P(CursorRules, LocateMatchesTheWholeValueExactly) {
    auto set = make({{"1", "AB"}, {"2", "ab"}, {"3", "ABC"}, {"4", "ab"}});
    // Starting at record 4, which also holds "ab", shows that locate finds record 2 and does not
    // stay on or search onward from the current record.
    set.moveBy(3);
    EXPECT_TRUE(set.locate("Name", "ab"));
    EXPECT_EQ(nr(set), "2");
    EXPECT_FALSE(set.locate("Name", "A"));
    // Values must match fully and with the same case, even though field names ignore case.
    EXPECT_FALSE(set.locate("Name", "Ab"));
    EXPECT_FALSE(set.locate("Menge", "ab"));
    // Failed lookups, including an unknown field, keep the current record.
    EXPECT_EQ(nr(set), "2");
    EXPECT_TRUE(set.locate("Name", "ABC"));
    EXPECT_EQ(nr(set), "3");
}

TEST_P(CursorRules, ASourceThatKeepsItsOrderIsNotSorted) {
    auto set = make(five);
    set.next();
    // sortBy reports false and leaves the position on record 2.
    EXPECT_FALSE(set.sortBy("Name"));
    EXPECT_EQ(nr(set), "2");
}

TEST_P(CursorRules, ClosingLeavesNoRecords) {
    auto set = make(five);
    set.close();
    EXPECT_FALSE(set.isOpen());
    EXPECT_TRUE(set.eof());
    EXPECT_TRUE(set.fieldNames().empty());
    EXPECT_EQ(set.fieldText("Nr"), std::nullopt);
    EXPECT_EQ(set.recordCount(), 0);
}

TEST_P(CursorRules, ReadRowsGivesAWindowOfRecordsAndLeavesTheCurrentOne) {
    auto set = make(five);
    set.next();
    // Start is zero-based and the window is cut at the end. (2,2) gives records 3 and 4, and
    // (3,10) gives only the two that remain.
    EXPECT_EQ(set.readRows(2, 2), (Rows{{"3", "c"}, {"4", "d"}}));
    EXPECT_EQ(nr(set), "2");
    EXPECT_EQ(set.readRows(3, 10), (Rows{{"4", "d"}, {"5", "e"}}));
    EXPECT_EQ(set.readRows(0, 1), (Rows{{"1", "a"}}));
    EXPECT_EQ(set.readRows(5, 1), Rows{});
    EXPECT_EQ(set.readRows(-1, 2), Rows{});
    // A start past the end, a negative start and a zero count all give no rows.
    EXPECT_EQ(set.readRows(1, 0), Rows{});
    EXPECT_EQ(nr(set), "2");
    // Reading windows neither moves the cursor nor disturbs stepping: next still goes from record
    // 2 to record 3.
    EXPECT_EQ(set.bookmark(), Bookmark{1});
    set.next();
    EXPECT_EQ(nr(set), "3");
    EXPECT_FALSE(set.eof());
    EXPECT_EQ(set.recordCount(), 5);
    EXPECT_EQ(make({}).readRows(0, 3), Rows{});
}

// Bool() runs the suite with GetParam() false for streaming and true for seeking.
INSTANTIATE_TEST_SUITE_P(StreamingAndSeeking, CursorRules, ::testing::Bool());

// A source that seeks is stepped to rows just ahead, and seeks to rows far ahead or behind.
TEST(CursorSeeking, StepsToRowsJustAheadAndSeeksFarOnes) {
    int rewinds = 0;
    Rows many;
    for (int i = 0; i < 1000; ++i) many.push_back({std::to_string(i + 1)});
    auto rows = std::make_unique<MemoryRows>(std::vector<std::string>{"Nr"}, many, true, rewinds);
    // The reference is taken before ownership moves into the set, so seekCount can be read
    // afterwards. It stays valid as long as set lives.
    MemoryRows& source = *rows;
    CursorDataSet set(std::move(rows));
    for (set.first(); !set.eof(); set.next()) set.fieldText("Nr");
    // Walking forward with next alone never seeks.
    EXPECT_EQ(source.seekCount, 0);

    set.first();
    set.moveBy(900);
    EXPECT_EQ(set.fieldText("Nr"), "901");
    // A jump 900 rows ahead costs one seek, not 900 steps.
    EXPECT_EQ(source.seekCount, 1);
    set.moveBy(-1);
    EXPECT_EQ(set.fieldText("Nr"), "900");
    // Moving back even a single row costs another seek.
    EXPECT_EQ(source.seekCount, 2);
}

TEST(CursorStreaming, WalkingForwardAndVisitingLaterBookmarksNeverStartsOver) {
    int rewinds = 0;
    CursorDataSet set(std::make_unique<MemoryRows>(
        std::vector<std::string>{"Nr"}, Rows{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}, false, rewinds));
    // Opening may rewind the source, so the baseline is taken afterwards.
    const int afterOpen = rewinds;
    set.next();
    set.moveBy(2);
    EXPECT_EQ(set.fieldText("Nr"), "4");
    set.gotoBookmark(Bookmark{4});
    EXPECT_EQ(set.fieldText("Nr"), "5");
    // The bookmark at position 4 lies ahead of position 3, so it is reached by stepping forward
    // without a rewind.
    EXPECT_EQ(rewinds, afterOpen);
}

}  // namespace
}  // namespace labrix::datasource
