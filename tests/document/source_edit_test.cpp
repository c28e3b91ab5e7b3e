/*
 * Checks changeDataSource on a document whose texts and barcodes draw either on the database or on
 * a counter. Clearing the link with the flag set turns database-bound contents static, leaves
 * counters and the text itself alone, and is undone in one step; replacing the link with the flag
 * unset leaves every source as it was, and repeating the same change yields an empty change.
 */
#include "document/source_edit.h"

#include <gtest/gtest.h>

#include "document_test_doubles.h"
#include "variables/source_kind.h"

namespace labrix::document {
namespace {

constexpr std::int32_t kDatabase = variables::kSourceDatabase;
constexpr std::int32_t kStatic = variables::kSourceStatic;
constexpr std::int32_t kCounter = variables::kSourceCounter;

class SourceEdit : public testing::DocumentEditing {
protected:
    void SetUp() override {
        // Loads a database text and barcode, then counter ones, so sources() reads database,
        // counter, database, counter.
        for (const std::int32_t source : {kDatabase, kCounter}) {
            TextObject text;
            text.layout.Daten = source;
            text.strings.Text = "Wert";
            load(ObjectKind::Text, text);
            BarcodeObject barcode;
            barcode.layout.Daten = source;
            load(ObjectKind::Barcode, barcode);
        }
        doc.databaseLink.databaseName = "/daten/lager.sqlite";
        doc.databaseLink.tableOrSql = "artikel";
        doc.databaseLink.sourceKind = 252;
    }

    // Texts first, then barcodes, each in load order.
    std::vector<std::int32_t> sources() const {
        std::vector<std::int32_t> all;
        for (const TextObject& text : doc.texts) all.push_back(text.layout.Daten);
        for (const BarcodeObject& barcode : doc.barcodes) all.push_back(barcode.layout.Daten);
        return all;
    }
};

TEST_F(SourceEdit, RemovingTheSourceMakesDatabaseContentsStaticAndUndoBringsThemBack) {
    const datasource::DatabaseLink before = doc.databaseLink;
    // Passing the empty link with true makes the database-bound contents static; with false, as in
    // the next test, they keep their source.
    const DocumentChange change = changeDataSource(history, datasource::DatabaseLink{}, true);
    EXPECT_TRUE(change.linkChanged);
    EXPECT_EQ(doc.databaseLink, datasource::DatabaseLink{});
    EXPECT_EQ(sources(), (std::vector{kStatic, kCounter, kStatic, kCounter}));
    EXPECT_EQ(doc.texts[0].strings.Text, "Wert");
    EXPECT_EQ(history.undoCaption(), kDataSourceCaption);

    // One undo restores both the link and every content source.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(doc.databaseLink, before);
    EXPECT_EQ(sources(), (std::vector{kDatabase, kCounter, kDatabase, kCounter}));
}

TEST_F(SourceEdit, ANewSourceKeepsTheContents) {
    datasource::DatabaseLink other;
    other.databaseName = "/daten/";
    other.tableOrSql = "kunden.dbf";
    changeDataSource(history, other, false);
    EXPECT_EQ(doc.databaseLink, other);
    EXPECT_EQ(sources(), (std::vector{kDatabase, kCounter, kDatabase, kCounter}));
    // Setting the link the document already has changes nothing and returns an empty change.
    EXPECT_TRUE(changeDataSource(history, other, false).empty());
}

}  // namespace
}  // namespace labrix::document
