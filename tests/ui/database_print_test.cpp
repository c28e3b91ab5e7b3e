#include <QGroupBox>
#include <QMessageBox>

#include <filesystem>
#include <string>
#include <vector>

#include "datasource/source_kind.h"
#include "datasource/sqlite_fixture.h"
#include "designer_print_fixture.h"
#include "evaluation/evaluation_doubles.h"
#include "support/command_output.h"

namespace labrix::ui::testing {
namespace {

using DatabasePrint = DesignerPrint;

// A label on a sheet of 2 x 3 labels whose duplicated text takes the field "name" of a table of
// five records; with no source, the same label without its link.
document::LabelDocument recordLabel(const std::filesystem::path& directory, bool linked) {
    labrix::testing::TestLabel label;
    useSheetOfSix(label.document.sheetFormat);
    document::TextObject& name = label.addText("name", 3);
    name.strings.Datenfeld = "name";
    name.layout.Duplizieren = 255;
    name.layout.XPos = 5.0;
    name.layout.YPos = 5.0;
    if (!linked) return label.document;
    const std::filesystem::path data = directory / "artikel.sqlite";
    labrix::testing::makeSqliteFile(data,
                                    "CREATE TABLE artikel (name TEXT);"
                                    "INSERT INTO artikel VALUES ('Anker'), ('Bolzen'), ('Dübel'),"
                                    " ('Feder'), ('Haken');");
    datasource::DatabaseLink& link = label.document.databaseLink;
    link.databaseName = data.string();
    link.tableOrSql = "artikel";
    link.sourceKind = datasource::storedKind(datasource::SourceKind::SqliteTable);
    return label.document;
}

std::string textOf(const std::filesystem::path& pdf) {
    return labrix::testing::commandOutput("pdftotext " + labrix::testing::shellQuote(pdf.string()) +
                                          " -")
        .value_or("");
}

TEST_F(DatabasePrint, DatabasePrintsAreOpenToALabelThatNamesASource) {
    openLabel(recordLabel(start.path(), false));
    EXPECT_FALSE(actions().printFromPageStart->isEnabled());
    EXPECT_FALSE(actions().printFromChosenLabel->isEnabled());
    openLabel(recordLabel(start.path(), true));
    EXPECT_TRUE(actions().printFromPageStart->isEnabled());
    EXPECT_TRUE(actions().printFromChosenLabel->isEnabled());
}

// "Startetikett wählen" asks only for the start label and the turn: the records follow each
// other from there and go on on the next sheet.
TEST_F(DatabasePrint, FromAChosenStartLabelTheRecordsFollowEachOther) {
    openLabel(recordLabel(start.path(), true));
    bool quantityAsked = true;
    DialogAnswers answers({printOnPdf([&](PrintDialog& dialog) {
        quantityAsked =
            dialog.findChild<QGroupBox*>(QStringLiteral("DruckGroupBox"))->isVisibleTo(&dialog);
        typeInto(dialog, "StartEtikett", QStringLiteral("3"));
    })});

    actions().printFromChosenLabel->trigger();

    EXPECT_EQ(answers.shown(), 1);
    EXPECT_FALSE(quantityAsked);
    const std::vector<std::filesystem::path> files = pdfFiles();
    ASSERT_EQ(files.size(), 2u);
    expectWholePdfs(files);
    const std::string first = textOf(files[0]);
    for (const char* name : {"Anker", "Bolzen", "Dübel", "Feder"})
        EXPECT_NE(first.find(name), std::string::npos) << name;
    EXPECT_NE(textOf(files[1]).find("Haken"), std::string::npos);
}

TEST_F(DatabasePrint, FromThePageStartNoDialogIsAsked) {
    openLabel(recordLabel(start.path(), true));
    DialogAnswers answers({});

    actions().printFromPageStart->trigger();

    EXPECT_EQ(answers.shown(), 0);
    const std::vector<std::filesystem::path> files = pdfFiles();
    ASSERT_EQ(files.size(), 1u);
    expectWholePdfs(files);
    EXPECT_NE(textOf(files[0]).find("Haken"), std::string::npos);
}

// The print runs on a thread of its own; what it has to say comes up over the designer all the
// same, and waits for its answer.
TEST_F(DatabasePrint, AMessageOfThePrintComesUpOnTheDesigner) {
    document::LabelDocument label = recordLabel(start.path(), true);
    label.databaseLink.Druckart = 1;
    label.databaseLink.MengeDefinieren = "drei";
    openLabel(label);
    QString shown;
    DialogAnswers answers({answerAs<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    })});

    actions().printFromPageStart->trigger();

    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(shown, QStringLiteral("'drei' ist kein g\u00FCltiger Integerwert"));
    EXPECT_TRUE(pdfFiles().empty());
}

}  // namespace
}  // namespace labrix::ui::testing
