/*
 * Drives the alias dialog end to end against a private PostgreSQL server reached through an ODBC
 * data source. The suite starts the server once, creates a table and a login role, and rewrites
 * the server's host-based authentication so that only that role may connect over TCP, then reloads
 * the configuration. The test supplies answers for the alias dialog, two message boxes and the
 * record browser through DialogAnswers, and expects four dialogs to be shown. It then checks the
 * link stored on the document and that the password appears in neither the saved label nor the
 * settings directory.
 */
#include "ui/alias_dialog.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "designer_fixture.h"
#include "named_widgets.h"
#include "support/private_postgres.h"
#include "ui/record_browser_dialog.h"

namespace labrix::ui::testing {
namespace {

// Must match the role's password in kSetupSql; the test types a wrong one before it, and at the
// end searches the written files for the text before the semicolon.
constexpr const char* kPassword = "Geheim;{1}";

// Its tables are readable by "leser" with its password only: the data source's own user may
// not connect over the network.
constexpr const char* kSetupSql =
    "CREATE TABLE artikel (nr integer, name text);"
    "INSERT INTO artikel VALUES (1, 'KIWI'), (2, 'apfel');"
    "CREATE ROLE leser LOGIN PASSWORD 'Geheim;{1}';"
    "GRANT SELECT ON artikel TO leser;"
    "CREATE TEMP TABLE hba (line text);"
    "INSERT INTO hba VALUES ('local all all trust'),"
    " ('host all leser 127.0.0.1/32 scram-sha-256'), ('host all all 127.0.0.1/32 reject');"
    "DO $$ BEGIN EXECUTE format('COPY hba TO %L', current_setting('hba_file')); END $$;"
    "SELECT pg_reload_conf();";

// "Über Alias" on a PostgreSQL server of the test's own, reached through its ODBC data source.
class AliasOverOdbc : public DesignerTest {
protected:
    // Runs once for the suite. A start or setup failure is kept in startError rather than thrown,
    // so each test's SetUp reports it through its ASSERT_EQ.
    static void SetUpTestSuite() {
        DesignerTest::SetUpTestSuite();
        startError() = server().start("Lager", "", "");
        // The setup SQL runs only on a server that started, so the first error is the one kept.
        if (startError().empty() && !server().runSql(kSetupSql))
            startError() = "the test tables were not made";
    }
    static void TearDownTestSuite() { server().stop(); }
    // A function-local static gives one server shared by all tests of the suite, created on first
    // use and reachable from the static setup and teardown.
    static labrix::testing::PrivatePostgres& server() {
        static labrix::testing::PrivatePostgres instance;
        return instance;
    }
    static std::string& startError() {
        static std::string error;
        return error;
    }

    // A failed ASSERT_EQ returns before the base setup, and gtest then skips the test body.
    void SetUp() override {
        ASSERT_EQ(startError(), "");
        DesignerTest::SetUp();
    }

    // Records the box's text in told, in the order the boxes appear, then closes the box with
    // accept.
    DialogAnswers::Answer answerMessage() {
        return answerAs<QMessageBox>([this](QMessageBox& box) {
            told << box.text();
            box.accept();
        });
    }

    // Whether any file under the directory holds the text.
    static bool anyFileHolds(const std::filesystem::path& directory, const QByteArray& text) {
        // Walks regular files recursively; a file that cannot be opened is skipped rather than
        // counted as a match.
        QDirIterator files(QString::fromStdString(directory.string()), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) return true;
        }
        return false;
    }

    QStringList told;
};

TEST_F(AliasOverOdbc, ALoginTypedForTheDataSourceOpensItAndIsKeptOutOfLabelAndSettings) {
    LabelWindow& window = newLabel();
    QStringList aliases;
    QStringList tablesBefore;
    QStringList tablesAfter;
    // From the dialog's own loop, so that the answers below reach the messages of the test.
    const auto steps = [&](AliasDialog& dialog) {
        auto* aliasList = named<QListWidget>(dialog, QStringLiteral("Alias"));
        auto* tableList = named<QListWidget>(dialog, QStringLiteral("Tabelle"));
        for (int row = 0; row < aliasList->count(); ++row) aliases << aliasList->item(row)->text();
        aliasList->setCurrentRow(static_cast<int>(aliases.indexOf(QStringLiteral("Lager"))));
        for (int row = 0; row < tableList->count(); ++row)
            tablesBefore << tableList->item(row)->text();
        named<QLineEdit>(dialog, QStringLiteral("Benutzer"))->setText(QStringLiteral("leser"));
        auto* password = named<QLineEdit>(dialog, QStringLiteral("Passwort"));
        auto* test = named<QPushButton>(dialog, QStringLiteral("Verbindung testen"));
        // The wrong password yields the failure message and the right one the success message;
        // these are the two message answers given to DialogAnswers.
        password->setText(QStringLiteral("falsch"));
        test->click();
        password->setText(QString::fromLatin1(kPassword));
        test->click();
        for (int row = 0; row < tableList->count(); ++row)
            tablesAfter << tableList->item(row)->text();
        // value(0) yields null when the table was not listed, so the click is skipped and the
        // expectations below report the missing table.
        QListWidgetItem* artikel =
            tableList->findItems(QStringLiteral("artikel"), Qt::MatchExactly).value(0);
        if (artikel != nullptr)
            QTest::mouseClick(tableList->viewport(), Qt::LeftButton, {},
                              tableList->visualItemRect(artikel).center());
        named<QPushButton>(dialog, QStringLiteral("OK"))->click();
    };
    DialogAnswers answers({answerAs<AliasDialog>([&](AliasDialog& dialog) {
                               // The zero-delay timer lets the answer hook return before the steps
                               // run.
                               QTimer::singleShot(0, &dialog, [&] { steps(dialog); });
                           }),
                           answerMessage(), answerMessage(),
                           answerAs<RecordBrowserDialog>([](RecordBrowserDialog& dialog) {
                               typeText(named<QLineEdit>(dialog, QStringLiteral("Suchen")),
                                        QStringLiteral("kiwi"));
                               named<QPushButton>(dialog, QStringLiteral("OK"))->click();
                           })});
    actions().defineAlias->trigger();
    ASSERT_EQ(answers.shown(), 4);
    EXPECT_TRUE(aliases.contains(QStringLiteral("Lager")));
    EXPECT_EQ(tablesBefore, QStringList()) << "without the login nothing can be listed";
    ASSERT_EQ(told.size(), 2);
    // The failure text is a fixed prefix followed by the connection's own error, so only the
    // prefix is compared.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Keine Verbindung zu \"Lager\":\n")));
    EXPECT_EQ(told[1], QStringLiteral("Die Verbindung zu \"Lager\" wurde hergestellt."));
    EXPECT_EQ(tablesAfter, QStringList{QStringLiteral("artikel")});

    const datasource::DatabaseLink& link = window.document().databaseLink;
    EXPECT_EQ(link.sourceKind, 255);
    EXPECT_EQ(link.databaseName, "Lager");
    EXPECT_EQ(link.tableOrSql, "artikel");
    EXPECT_TRUE(actions().chooseRecords->isEnabled());

    // The label is saved and the main window closed first, so whatever saving and closing write is
    // on disk before both directories are searched for the password.
    ASSERT_TRUE(window.saveAs(start.path() / "odbc.etk"));
    main->close();
    EXPECT_FALSE(anyFileHolds(start.path(), "Geheim"));
    EXPECT_FALSE(anyFileHolds(config.path(), "Geheim"));
}

}  // namespace
}  // namespace labrix::ui::testing
