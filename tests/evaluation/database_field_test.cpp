/*
 * Tests readDatabaseField, which copies one named column of a cursor data set's current record
 * into a label text or barcode. MemoryRows serves a single in-memory record behind a
 * CursorDataSet, and the fixture moves that set to its first record before each test, so every
 * read sees row 0. Texts receive the field through their value format and are remeasured by
 * FakeMeasurer. Barcodes receive the field unchanged and are remeasured inside their box. An
 * unknown column or a closed set makes the call return false and leaves the object as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datasource/cursor_data_set.h"
#include "support/temporary_directory.h"
#include "evaluation/database_field.h"
#include "evaluation/evaluation_doubles.h"
#include "variables/source_kind.h"

namespace {

using namespace labrix::variables;
using labrix::document::ObjectKind;
using labrix::document::ObjectRef;

// Rows held in memory, for the data set the label reads from.
class MemoryRows final : public labrix::datasource::RowSource {
public:
    // Each row must hold one entry per name, because text() indexes the row with at() and throws
    // on a shorter row.
    MemoryRows(std::vector<std::string> names, std::vector<std::vector<std::string>> rows)
        : names_(std::move(names)), rows_(std::move(rows)) {}

    const std::vector<std::string>& fieldNames() const override { return names_; }
    // row_ is reset to -1 so that the next advance() lands on row 0; with one row, the second
    // advance() returns false.
    void rewind() override { row_ = -1; }
    bool advance() override { return ++row_ < static_cast<std::int64_t>(rows_.size()); }
    std::string text(std::size_t column) override {
        // Reading before the first advance or after the last one throws, because row_ is then -1
        // cast to a huge size_t or equal to the row count.
        return rows_.at(static_cast<std::size_t>(row_)).at(column);
    }
    std::int64_t rowCount() override { return static_cast<std::int64_t>(rows_.size()); }
    void close() override {}

private:
    std::vector<std::string> names_;
    std::vector<std::vector<std::string>> rows_;
    std::int64_t row_ = -1;
};

class ReadDatabaseFieldTest : public ::testing::Test {
protected:
    labrix::testing::TestLabel label;
    labrix::testing::FakeMeasurer measurer;
    labrix::testing::TemporaryDirectory globals;
    EvaluationContext context{measurer, 120, globals.path()};
    // One record: the price is zero-padded so the value formats have digits to reshape, and NAME
    // holds a CRLF so it becomes a two-line text.
    labrix::datasource::CursorDataSet records{std::make_unique<MemoryRows>(
        std::vector<std::string>{"ARTNR", "PREIS", "NAME"},
        std::vector<std::vector<std::string>>{{"4006381333931", "0012345", "Schraube\r\nM4"}})};

    // Without this step the data set has no current record and every read would fail.
    void SetUp() override { records.first(); }
};

TEST_F(ReadDatabaseFieldTest, TextTakesTheFieldInItsValueFormat) {
    const struct {
        const char* field;
        std::int32_t feldwert;
        const char* content;
        std::int32_t zeilen;
    } cases[] = {
        {"PREIS", 0, "0012345", 1},
        {"preis", 3, "123,45", 1},  // names match without regard to case
        {"PREIS", 6, "\x80 12.345,00", 1},
        {"NAME", 0, "Schraube\r\nM4", 2},
    };
    auto& text = label.addText("alt", kSourceDatabase);
    // The format is set once on text 1; only Feldwert 6 uses it, turning 0012345 into 12.345,00
    // behind the format's leading byte and space.
    text.strings.FormatString = "\x80 #,##0.00";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto& t = label.document.text(1);
        t.strings.Datenfeld = c.field;
        t.layout.Feldwert = c.feldwert;
        ASSERT_TRUE(readDatabaseField(label.document, {.kind = ObjectKind::Text, .index = 1},
                                      records, context));
        EXPECT_EQ(t.strings.Text, c.content);
        EXPECT_EQ(t.layout.Zeilen, c.zeilen);
        // FakeMeasurer counts 2 mm per character, so 123,45 must measure 12.0 wide; this proves
        // the text was measured after the field was stored.
        EXPECT_EQ(t.layout.TextBreite, 2.0 * static_cast<double>(t.strings.Text.size()));
    }
}

TEST_F(ReadDatabaseFieldTest, BarcodeTakesTheFieldAsItIsAndIsMeasuredInItsBox) {
    auto& barcode = label.addBarcode("", kSourceDatabase);
    barcode.strings.Datenfeld = "ARTNR";
    barcode.layout.BarBreite = 30.0;
    barcode.layout.BarHoehe = 12.0;
    ASSERT_TRUE(readDatabaseField(label.document, {.kind = ObjectKind::Barcode, .index = 1},
                                  records, context));
    const auto& b = label.document.barcode(1);
    EXPECT_EQ(b.strings.BarcodeDaten, "4006381333931");
    // DatenLaenge follows the 13 characters that were copied.
    EXPECT_EQ(b.layout.DatenLaenge, 13);
    ASSERT_EQ(measurer.boxes.size(), 1u);
    EXPECT_EQ(measurer.boxes[0].width, 30.0);
    EXPECT_EQ(measurer.boxes[0].height, 12.0);
    // The box passed to the measurer is the barcode's own size before the call; the fake returns
    // the width less 1, so 30 becomes 29 and the height stays 12.
    EXPECT_EQ(b.layout.BarBreite, 29.0);
    EXPECT_EQ(b.layout.BarHoehe, 12.0);
}

TEST_F(ReadDatabaseFieldTest, NoSuchFieldOrNoRecordLeavesTheObjectAsItWas) {
    label.addText("alt", kSourceDatabase).strings.Datenfeld = "FEHLT";
    const ObjectRef text{.kind = ObjectKind::Text, .index = 1};
    // FEHLT names no column of the set, so nothing is written.
    EXPECT_FALSE(readDatabaseField(label.document, text, records, context));
    EXPECT_EQ(label.document.text(1).strings.Text, "alt");
    label.document.text(1).strings.Datenfeld = "NAME";
    // Once the set is closed there is no current record, so even the existing column NAME fails.
    records.close();
    EXPECT_FALSE(readDatabaseField(label.document, text, records, context));
    EXPECT_EQ(label.document.text(1).strings.Text, "alt");
}

}  // namespace
