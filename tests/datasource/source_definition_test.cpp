/*
 * Tests the steps that define, replace and remove a document's data source: from a file, from an
 * alias, by SQL and by removal, together with kindOfChosenFile, previewSql and sqlDesignerEnabled.
 * The dialogs, SQL editor, record browser and messages are scripted port objects that ports()
 * gathers into DefinitionPorts. Each test sets their answers, runs a step and checks the
 * DatabaseLink, the messages shown and whether the DataAccess source is open. Aliases are SQLite
 * files named after the alias in the scratch directory.
 */
#include "datasource/definition/source_definition.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>

#include "datasource/cursor_data_set.h"
#include "datasource/source_messages.h"
#include "datasource/definition/sql_model.h"
#include "datasource/definition/sql_preview.h"
#include "datasource/sqlite/sqlite_rows.h"
#include "datasource/dbase/dbase_driver.h"
#include "datasource/sqlite/sqlite_driver.h"
#include "datasource/text/text_driver.h"
#include "scratch_directory.h"
#include "sqlite_fixture.h"
#include "support/scripted_messages.h"

namespace labrix::datasource {
namespace {

using base::Answer;

// Aliases for the tests: alias N is the SQLite file N.sqlite of a directory.
class AliasesAsSqliteFiles final : public Driver, public AliasCatalog {
public:
    explicit AliasesAsSqliteFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Only alias tables and OdbcSql links are taken by this driver.
    bool takes(const DatabaseLink& link) const override {
        const SourceKind kind = sourceKindOf(link.sourceKind);
        return kind == SourceKind::AliasTable || kind == SourceKind::OdbcSql;
    }
    // The driver opens <databaseName>.sqlite. OdbcSql links run statementOf(tableOrSql) as a
    // query, and other links open tableOrSql as a table. A missing file throws, as a failed
    // connection would.
    std::unique_ptr<DataSet> open(const DatabaseLink& link) const override {
        const auto file = dir_ / (link.databaseName + ".sqlite");
        if (!std::filesystem::exists(file)) throw DataSourceError("no such alias");
        if (link.sourceKind == storedKind(SourceKind::OdbcSql))
            return std::make_unique<CursorDataSet>(
                SqliteRows::query(file, statementOf(link.tableOrSql)));
        return std::make_unique<CursorDataSet>(SqliteRows::table(file, link.tableOrSql));
    }
    // No tables are listed, since the tests pass table names through the alias dialog.
    std::vector<std::string> tableNames(const DatabaseLink&) const override { return {}; }

    std::vector<std::string> aliasNames() const override { return {}; }
    std::vector<std::string> tableNames(const std::string&) const override { return {}; }
    // The lookup is exact: an alias the test did not put in drivers gives "".
    std::string driverName(const std::string& alias) const override {
        const auto found = drivers.find(alias);
        return found != drivers.end() ? found->second : "";
    }

    std::map<std::string, std::string> drivers;

private:
    std::filesystem::path dir_;
};

// Chooses the scripted file and then tries each scripted table selection until one is accepted.
struct ScriptedSourceDialog final : SourceDialogPort {
    // Each call is counted. With no scripted file the dialog is cancelled. Otherwise it chooses
    // the file, records the listed tables and offers each selection in turn until one is accepted.
    // A nullopt selection means no table chosen.
    bool show(SourceFileChoice& choice) override {
        ++shown;
        if (!file) return false;
        choice.chooseFile(*file);
        listed = choice.tables();
        for (const auto& selection : selections)
            if (choice.accept(selection)) return true;
        return false;
    }
    std::optional<std::string> file;
    std::vector<std::optional<std::size_t>> selections{0};
    std::vector<std::string> listed;
    int shown = 0;
};

struct ScriptedAliasDialog final : AliasDialogPort {
    // The catalog is ignored, and a nullopt choice means cancel.
    std::optional<AliasChoice> show(const AliasCatalog&) override { return choice; }
    std::optional<AliasChoice> choice;
};

struct ScriptedSqlEditor final : SqlEditorPort {
    // The editor records the SQL it started with and the link it would run on. A nullopt result
    // means the edit was cancelled.
    std::optional<std::string> edit(std::string_view sql, const DatabaseLink& source) override {
        startedWith = std::string(sql);
        ranOn = source;
        return result;
    }
    std::optional<std::string> result;
    std::optional<std::string> startedWith;
    DatabaseLink ranOn;
};

struct ScriptedBrowserView final : RecordBrowserPort {
    // shown() is called before the chosen field is read, so chosenField records the field the
    // browser starts on. Setting confirm to false cancels.
    bool show(RecordBrowser& browser) override {
        browser.shown();
        chosenField = browser.chosenField();
        return confirm;
    }
    bool confirm = true;
    std::optional<std::size_t> chosenField;
};

struct CountingContents final : DatabaseContents {
    void makeStatic() override { ++calls; }
    int calls = 0;
};

class SourceDefinitionTest : public testing::ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        // The raw pointer is kept before the registry takes ownership; the registry keeps the
        // driver alive for the test.
        auto aliasDriver = std::make_unique<AliasesAsSqliteFiles>(dir);
        aliases = aliasDriver.get();
        // The test's aliases come first, so that they and not the ODBC drivers take alias links.
        drivers.add(std::move(aliasDriver));
        addSqliteDrivers(drivers);
        addDbaseDrivers(drivers);
        addTextDrivers(drivers);
        source = std::make_unique<LinkedSource>(drivers);
        access = std::make_unique<DataAccess>(*source, memory);
        // Lager.sqlite is both a SQLite file and the alias "Lager". alt.db holds plain text, so it
        // cannot be opened.
        testing::makeSqliteFile(dir / "Lager.sqlite",
                                "CREATE TABLE artikel (nr INTEGER, name TEXT, preis REAL);"
                                "INSERT INTO artikel VALUES (1, 'A', 1.5), (2, 'B', 2.5);");
        std::ofstream(dir / "kunden.txt") << "Nr;Name\n1;Anna\n";
        std::ofstream(dir / "alt.db") << "Paradox";
    }

    void useMessages(std::deque<Answer> answers) {
        messages = testing::ScriptedMessages(std::move(answers));
    }

    DefinitionPorts ports() {
        return DefinitionPorts{messages,  sourceDialog, aliasDialog,
                               sqlEditor, browserView,  *aliases};
    }

    // The link gets print settings that differ from the defaults and is opened, so each test
    // starts from a defined, open source.
    DatabaseLink existingSource() {
        DatabaseLink link;
        link.databaseName = (dir / "Lager.sqlite").string();
        link.tableOrSql = "artikel";
        link.sourceKind = storedKind(SourceKind::SqliteTable);
        link.Druckart = 2;
        link.MengeDefinieren = "menge";
        link.DatenAutomatisch = true;
        access->source.open(link);
        return link;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const auto& m : messages.shown)
            shown.push_back(m.text);
        return shown;
    }

    DriverRegistry drivers;
    AliasesAsSqliteFiles* aliases = nullptr;
    std::unique_ptr<LinkedSource> source;
    BrowserMemory memory;
    std::unique_ptr<DataAccess> access;
    testing::ScriptedMessages messages;
    ScriptedSourceDialog sourceDialog;
    ScriptedAliasDialog aliasDialog;
    ScriptedSqlEditor sqlEditor;
    ScriptedBrowserView browserView;
    CountingContents contents;
};

TEST(KindOfChosenFile, FollowsTheUpperCasedPath) {
    const struct {
        std::string path;
        SourceKind kind;
    } cases[] = {
        {"/d/Lager.mdb", SourceKind::AccessTable},
        {"/d/mappe.Xlt", SourceKind::ExcelTable},
        {"/d/mappe.xls", SourceKind::ExcelTable},
        {"/d.mdb/kunden.txt", SourceKind::AccessTable},
        {"/d/lager.sqlite", SourceKind::SqliteTable},
        {"/d/lager.SQLITE3", SourceKind::SqliteTable},
        {"/d/lager.db3", SourceKind::SqliteTable},
        {"/d/alt.db", SourceKind::FileTable},
        {"/d/kunden.DBF", SourceKind::FileTable},
        {"/d/sqlite.txt", SourceKind::FileTable},
    };
    // The kind follows the upper-cased path. A ".mdb" directory is enough for Access, .db3 counts
    // as SQLite, and .db, .dbf and .txt are file tables.
    for (const auto& c : cases)
        EXPECT_EQ(kindOfChosenFile(c.path), c.kind) << c.path;
}

TEST_F(SourceDefinitionTest, StandardWithAFileTableStoresItsDirectoryAndName) {
    DatabaseLink link;
    sourceDialog.file = dir.string() + "/kunden.txt";
    // The link gets the directory with a slash, the file name and kind 0. The browser starts on
    // field 1, and the memory keeps index 1 with that field's name as search text.
    defineFromFile(link, *access, ports());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(sourceDialog.listed, std::vector<std::string>{"kunden.txt"});
    EXPECT_EQ(link.databaseName, dir.string() + "/");
    EXPECT_EQ(link.tableOrSql, "kunden.txt");
    EXPECT_EQ(link.sourceKind, 0);
    EXPECT_TRUE(access->source.isOpen());
    EXPECT_EQ(browserView.chosenField, 1u);
    EXPECT_EQ(access->browserMemory.fieldIndex, 1u);
    EXPECT_EQ(access->browserMemory.searchText, "Name");
}

TEST_F(SourceDefinitionTest, StandardOverASourceAsksAndReplacesItsPrintSettings) {
    DatabaseLink link = existingSource();
    useMessages({Answer::Ok});
    sourceDialog.file = (dir / "Lager.sqlite").string();
    // The first selection chooses no table, which shows kNoTableChosen. The second is accepted,
    // and the print settings fall back to their defaults.
    sourceDialog.selections = {std::nullopt, 0};
    defineFromFile(link, *access, ports());
    EXPECT_EQ(texts(), (std::vector<std::string>{std::string(kSourceExistsQuestion),
                                                 std::string(kNoTableChosen)}));
    EXPECT_EQ(sourceDialog.listed, std::vector<std::string>{"artikel"});
    EXPECT_EQ(link.sourceKind, storedKind(SourceKind::SqliteTable));
    EXPECT_EQ(link.databaseName, (dir / "Lager.sqlite").string());
    EXPECT_EQ(link.Druckart, 0);
    EXPECT_EQ(link.MengeDefinieren, "");
    EXPECT_FALSE(link.DatenAutomatisch);
}

TEST_F(SourceDefinitionTest, CancellingTheQuestionOrTheDialogKeepsTheSource) {
    DatabaseLink link = existingSource();
    const DatabaseLink before = link;
    // Cancelling the question means the dialog is never shown. With Ok but no file the dialog is
    // cancelled, and the link and open source stay as they were.
    useMessages({Answer::Cancel});
    sourceDialog.file = dir.string() + "/kunden.txt";
    defineFromFile(link, *access, ports());
    EXPECT_EQ(sourceDialog.shown, 0);

    useMessages({Answer::Ok});
    sourceDialog.file.reset();
    defineFromFile(link, *access, ports());
    EXPECT_EQ(sourceDialog.shown, 1);
    EXPECT_EQ(link, before);
    EXPECT_TRUE(access->source.isOpen());
}

TEST_F(SourceDefinitionTest, AFileThatCannotBeOpenedOrACancelledBrowserEmptiesTheSource) {
    // alt.db fails to open and shows kSourceError. The text file opens but its browser is
    // cancelled. Both cases empty the link and close the source.
    for (const bool paradox : {true, false}) {
        DatabaseLink link = existingSource();
        useMessages({Answer::Ok});
        sourceDialog.file = dir.string() + (paradox ? "/alt.db" : "/kunden.txt");
        browserView.confirm = paradox;
        defineFromFile(link, *access, ports());
        EXPECT_EQ(link.databaseName, "");
        EXPECT_EQ(link.tableOrSql, "");
        EXPECT_FALSE(access->source.isOpen());
        EXPECT_EQ(texts().back(), paradox ? kSourceError : kSourceExistsQuestion);
    }
}

TEST_F(SourceDefinitionTest, AliasTablesAreStoredWithKind255) {
    DatabaseLink link;
    aliasDialog.choice = AliasChoice{"Lager", "artikel"};
    // The alias driver opens the table, and the link keeps the alias name with kind 255.
    defineFromAlias(link, *access, ports());
    EXPECT_EQ(link.databaseName, "Lager");
    EXPECT_EQ(link.tableOrSql, "artikel");
    EXPECT_EQ(link.sourceKind, 255);
    EXPECT_EQ(access->source.dataSet()->fieldText("name"), "A");
}

TEST_F(SourceDefinitionTest, AnAliasThatFailsOrIsCancelledKeepsTheLink) {
    DatabaseLink link = existingSource();
    const DatabaseLink before = link;
    // A cancelled dialog, an empty table name and an unknown alias each show exactly one message
    // and change nothing.
    for (const auto& choice : std::vector<std::optional<AliasChoice>>{
             std::nullopt, AliasChoice{"Lager", ""}, AliasChoice{"Fehlt", "artikel"}}) {
        useMessages({Answer::Ok});
        aliasDialog.choice = choice;
        defineFromAlias(link, *access, ports());
        EXPECT_EQ(link, before);
        EXPECT_TRUE(access->source.isOpen());
        EXPECT_EQ(messages.shown.size(), 1u);
    }
    useMessages({Answer::Ok});
    aliasDialog.choice = AliasChoice{"Lager", "artikel"};
    // When the browser is cancelled after a good alias, the link stays as it was but the source is
    // closed.
    browserView.confirm = false;
    defineFromAlias(link, *access, ports());
    EXPECT_EQ(link, before);
    EXPECT_FALSE(access->source.isOpen());
}

TEST_F(SourceDefinitionTest, SqlOnASqliteFileKeepsTheModelAndRunsTheStatement) {
    DatabaseLink link = existingSource();
    const std::string sql = "SELECT name FROM artikel WHERE nr = 2 /*_FQBMODEL model text*/";
    sqlEditor.result = sql;
    // The editor starts empty because the link held a table. The stored SQL keeps its model
    // comment, the kind becomes SqliteSql, and the print settings stay, unlike defineFromFile.
    defineBySql(link, *access, ports(), contents);
    EXPECT_EQ(sqlEditor.startedWith, "");
    EXPECT_EQ(link.sourceKind, storedKind(SourceKind::SqliteSql));
    EXPECT_EQ(link.tableOrSql, sql);
    EXPECT_EQ(link.Druckart, 2);
    EXPECT_EQ(access->source.dataSet()->fieldText("name"), "B");

    // When the editor is cancelled it still started with the stored SQL, and the link keeps it.
    sqlEditor.result.reset();
    defineBySql(link, *access, ports(), contents);
    EXPECT_EQ(sqlEditor.startedWith, sql);
    EXPECT_EQ(link.tableOrSql, sql);
}

TEST_F(SourceDefinitionTest, TheSqlEditorsTestReadsTheFirstRecordsOfTheStatement) {
    DatabaseLink target;
    target.databaseName = (dir / "Lager.sqlite").string();
    target.sourceKind = storedKind(SourceKind::SqliteSql);
    // The limit of 1 keeps only the first row in the statement's own order, and the model comment
    // does not disturb the statement. An empty result gives no rows, and a failing statement
    // throws.
    const SqlPreview preview = previewSql(
        target, "SELECT nr, name FROM artikel ORDER BY nr DESC /*_FQBMODEL x*/", drivers, 1);
    EXPECT_EQ(preview.fields, (std::vector<std::string>{"nr", "name"}));
    EXPECT_EQ(preview.rows, (std::vector<std::vector<std::string>>{{"2", "B"}}));
    EXPECT_EQ(previewSql(target, "SELECT 1 AS a WHERE 0", drivers, 5).rows.size(), 0u);
    EXPECT_THROW(previewSql(target, "SELECT * FROM fehlt", drivers, 5), DataSourceError);
}

TEST_F(SourceDefinitionTest, SqlThatCannotBeOpenedRemovesTheSource) {
    DatabaseLink link = existingSource();
    sqlEditor.result = "SELECT * FROM \"Artikel-Liste\"";
    // The failed statement shows kSqlDefinitionError, resets the link to its default, closes the
    // source and calls makeStatic once.
    defineBySql(link, *access, ports(), contents);
    EXPECT_EQ(texts(), std::vector<std::string>{std::string(kSqlDefinitionError)});
    EXPECT_EQ(link, DatabaseLink{});
    EXPECT_FALSE(access->source.isOpen());
    EXPECT_EQ(contents.calls, 1);
}

TEST_F(SourceDefinitionTest, SqlOnAnAliasNeedsAFirebirdOrInterbaseDriver) {
    aliases->drivers = {{"Lager", "Firebird/InterBase(r) driver"}, {"Pg", "PostgreSQL Unicode"}};
    DatabaseLink link;
    link.databaseName = "Pg";
    link.tableOrSql = "artikel";
    link.sourceKind = 255;
    sqlEditor.result = "SELECT 1";
    // The alias's driver is not a Firebird or Interbase one, so the editor never opens and the
    // link keeps its alias kind.
    defineBySql(link, *access, ports(), contents);
    EXPECT_EQ(sqlEditor.startedWith, std::nullopt);
    EXPECT_EQ(link.sourceKind, 255);

    link.databaseName = "Lager";
    sqlEditor.result = "SELECT nr FROM artikel ORDER BY nr DESC";
    // For a Firebird alias the editor runs on an OdbcSql link, and the stored link is opened
    // through the test's alias driver, where nr 2 comes first.
    defineBySql(link, *access, ports(), contents);
    EXPECT_EQ(sqlEditor.ranOn.sourceKind, storedKind(SourceKind::OdbcSql));
    EXPECT_EQ(link.sourceKind, storedKind(SourceKind::OdbcSql));
    EXPECT_EQ(access->source.dataSet()->fieldText("nr"), "2");
}

TEST_F(SourceDefinitionTest, SqlDesignerIsEnabledForOpenSourcesThatTakeSql) {
    aliases->drivers = {{"Fb", "Firebird"}, {"Ib", "Interbase 6"}, {"Pg", "PostgreSQL"}};
    const struct {
        std::uint8_t kind;
        std::string name;
        bool enabled;
    } cases[] = {
        {255, "Fb", true}, {255, "Ib", true}, {255, "Pg", false}, {251, "Pg", true},
        {225, "x", true},  {253, "x", true},  {254, "x", false},  {0, "x", false},
        {252, "x", true},  {250, "x", true},
    };
    // Opens the source; the link itself is not needed here.
    existingSource();
    for (const auto& c : cases) {
        DatabaseLink link;
        link.databaseName = c.name;
        link.sourceKind = c.kind;
        // For kind 255 the answer follows the alias's driver name, and the other kinds are listed
        // as cases.
        EXPECT_EQ(sqlDesignerEnabled(link, *access, *aliases), c.enabled) << int{c.kind} << c.name;
    }
    // With the source closed, even kind 225 is refused.
    access->source.close();
    DatabaseLink access225;
    access225.sourceKind = 225;
    EXPECT_FALSE(sqlDesignerEnabled(access225, *access, *aliases));
}

TEST_F(SourceDefinitionTest, RemovingAsksThenEmptiesTheLinkAndMakesContentsStatic) {
    DatabaseLink link = existingSource();
    link.AbSatzDrucken = "2";
    link.AnzahlSaetze = "3";
    const DatabaseLink before = link;
    useMessages({Answer::Cancel});
    // A cancelled question leaves the link and the source alone.
    EXPECT_FALSE(removeSourceAsked(link, *access, contents, messages));
    EXPECT_EQ(link, before);
    EXPECT_TRUE(access->source.isOpen());

    useMessages({Answer::Ok});
    // On Ok every field of the link is reset, including the print fields set above. The source is
    // closed, and the contents are made static once.
    EXPECT_TRUE(removeSourceAsked(link, *access, contents, messages));
    EXPECT_EQ(texts(), std::vector<std::string>{std::string(kRemoveSourceQuestion)});
    EXPECT_EQ(link, DatabaseLink{});
    EXPECT_FALSE(access->source.isOpen());
    EXPECT_EQ(contents.calls, 1);
}

}  // namespace
}  // namespace labrix::datasource
