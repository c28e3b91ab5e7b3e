/*
 * Checks how a label's saved database link is reopened when the label is loaded. A document
 * holding only the link is turned into file bytes and loaded back through a context whose callback
 * opens the link in a LinkedSource. The result is then reported into scripted messages, as a
 * window would. SetUp prepares two SQLite files, a CSV file and alt.db, which holds no database,
 * plus a global directory where Datenbank.ini can redirect the database.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "datasource/linked_source.h"
#include "datasource/source_kind.h"
#include "datasource/source_messages.h"
#include "datasource/standard_drivers.h"
#include "document/label_file.h"
#include "scratch_directory.h"
#include "sqlite_fixture.h"
#include "support/fixed_clock.h"
#include "support/scripted_messages.h"

namespace labrix::datasource {
namespace {

// A label saved with a link is loaded again the way a label window loads it: the loader opens
// the link through the window's source, and the window reports a source that did not open.
class LabelSourceLoading : public testing::ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        globalDirectory = dir / "global";
        // The global directory goes into the load context, where Datenbank.ini is looked for.
        std::filesystem::create_directories(globalDirectory);
        testing::makeSqliteFile(dir / "a.sqlite",
                                "CREATE TABLE t (wer TEXT); INSERT INTO t VALUES ('a');");
        testing::makeSqliteFile(dir / "b.sqlite",
                                "CREATE TABLE t (wer TEXT); INSERT INTO t VALUES ('b');");
        std::ofstream(dir / "liste.csv") << "wer,was\ncsv,1\n";
        // Plain text under a database-like name, used as a source that cannot be opened.
        std::ofstream(dir / "alt.db") << "Paradox";
    }

    // Loads the label with the link into a fresh window and reports as the window does.
    bool load(const DatabaseLink& link) {
        // Closes what an earlier load opened, so that source cannot count for this load.
        source.close();
        document::LabelDocument saved;
        saved.databaseLink = link;
        document::LabelDocument loaded;
        const testing::FixedClock clock({2024, 5, 6, 7, 8, 9});
        const document::LabelLoadContext context{
            messages, clock, nullptr, globalDirectory,
            [this](document::LabelDocument& d) { source.openLink(d.databaseLink); }};
        EXPECT_TRUE(document::loadLabelBytes(loaded, document::labelFileBytes(saved), context));
        // Keeps the link as loaded, so tests can compare it with the saved or redirected one.
        loadedLink = loaded.databaseLink;
        return reportSourceAfterLoad(loaded.databaseLink, source, messages);
    }

    DatabaseLink link(SourceKind kind, std::string databaseName, std::string table) const {
        DatabaseLink l;
        l.sourceKind = storedKind(kind);
        l.databaseName = std::move(databaseName);
        l.tableOrSql = std::move(table);
        return l;
    }

    // Assumes the data set is open and has a column named wer.
    std::string firstValue() { return source.dataSet()->fieldText("wer").value_or("<none>"); }

    std::filesystem::path globalDirectory;
    testing::ScriptedMessages messages;
    DriverRegistry drivers = standardDrivers();
    // drivers must stay declared before source, because source is built from it and members
    // initialize in declaration order.
    LinkedSource source{drivers};
    DatabaseLink loadedLink;
};

TEST_F(LabelSourceLoading, EachKindOfSourceOpensOnLoad) {
    // FileTable links name the directory with a trailing slash and give the file as the table.
    const std::string directory = dir.string() + "/";
    const DatabaseLink links[] = {
        link(SourceKind::SqliteTable, (dir / "a.sqlite").string(), "t"),
        link(SourceKind::SqliteSql, (dir / "a.sqlite").string(),
             "SELECT wer FROM t /*_FQBMODEL x*/"),
        link(SourceKind::FileTable, directory, "liste.csv"),
    };
    for (const auto& l : links) {
        EXPECT_TRUE(load(l)) << l.tableOrSql;
        EXPECT_EQ(source.dataSet()->recordCount(), 1);
    }
    // Successful loads show no message at all.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LabelSourceLoading, ASourceThatCannotBeOpenedIsReportedOnce) {
    for (const auto& l : {link(SourceKind::FileTable, dir.string() + "/", "alt.db"),
                          link(SourceKind::SqliteTable, (dir / "fehlt.sqlite").string(), "t"),
                          link(SourceKind::SqliteTable, (dir / "a.sqlite").string(), "fehlt")}) {
        messages.shown.clear();
        EXPECT_FALSE(load(l));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, kLoadedWithoutSource);
        EXPECT_EQ(messages.shown[0].kind, base::MessageKind::Information);
        // A link that fails to open is still loaded unchanged.
        EXPECT_EQ(loadedLink, l);
    }
}

TEST_F(LabelSourceLoading, DatenbankIniRedirectsLabelsWithASource) {
    std::ofstream(globalDirectory / "Datenbank.ini")
        << (dir / "b.sqlite").string() << "\r\nzweite Zeile\r\n";
    EXPECT_TRUE(load(link(SourceKind::SqliteTable, (dir / "a.sqlite").string(), "t")));
    EXPECT_EQ(firstValue(), "b");
    EXPECT_EQ(loadedLink.databaseName, (dir / "b.sqlite").string());

    // An empty link is not redirected and, although load returns false, produces no message.
    EXPECT_FALSE(load(DatabaseLink{}));
    EXPECT_EQ(loadedLink.databaseName, "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LabelSourceLoading, ChoosingRecordsNeedsAnOpenSource) {
    load(link(SourceKind::FileTable, dir.string() + "/", "alt.db"));
    messages.shown.clear();
    // After the failed load, choosing records is refused with one error message.
    EXPECT_FALSE(requireOpenSource(source, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNoSourceDefined);
    EXPECT_EQ(messages.shown[0].kind, base::MessageKind::Error);

    load(link(SourceKind::FileTable, dir.string() + "/", "liste.csv"));
    EXPECT_TRUE(requireOpenSource(source, messages));
    // With the CSV open, the check passes and adds no message to the one already there.
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace labrix::datasource
