/*
 * Tests the global-variables window. It lists the variables of a directory, shows the chosen one's
 * value with CRLF line ends turned into plain newlines, and saves edits back with CRLF. It puts a
 * new directory in force at once through a callback, stores that directory in the settings store
 * and remembers its geometry. The fixture writes two variables before each test, builds dialogs on
 * an in-memory settings backend and records every directory reported through the callback in
 * directoriesInForce. The last test reaches the same window through the designer's main window and
 * checks that open and new labels follow the chosen directory.
 */
#include "ui/global_variables_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <fstream>
#include <iterator>

#include "app/memory_settings_backend.h"
#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "designer_fixture.h"
#include "variables/global_variables.h"

namespace labrix::ui::testing {
namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes, so CRLF line ends stay visible in comparisons. A file that cannot
// be opened yields an empty string.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers a message box with the button and keeps its text.
DialogAnswers::Answer answerMessage(QString& text, QMessageBox::StandardButton button) {
    return answerAs<QMessageBox>([&text, button](QMessageBox& box) {
        text = box.text();
        box.button(button)->click();
    });
}

class GlobalVariablesWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override {
        // Lager is written with a CRLF so tests can see that the window shows a plain newline, and
        // Zaehler keeps its leading zeros as text.
        variables::writeGlobalVariable(dir.path(), "Lager", "A1\r\nB2");
        variables::writeGlobalVariable(dir.path(), "Zaehler", "0017");
    }

    // The callback records every directory the dialog puts in force, including the one it opens
    // on.
    std::unique_ptr<GlobalVariablesDialog> open(const fs::path& directory) {
        auto dialog = std::make_unique<GlobalVariablesDialog>(
            nullptr, store, directory,
            [this](const fs::path& chosen) { directoriesInForce.push_back(chosen); });
        dialog->show();
        return dialog;
    }

    // These helpers look widgets up by object name and dereference the result, so a renamed widget
    // crashes the test.
    static QComboBox& names(GlobalVariablesDialog& d) {
        return *d.findChild<QComboBox*>(QStringLiteral("VarComboBox"));
    }
    static QPlainTextEdit& value(GlobalVariablesDialog& d) {
        return *d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }
    static void press(GlobalVariablesDialog& d, const char* button) {
        d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    static QStringList listed(GlobalVariablesDialog& d) {
        QStringList items;
        for (int i = 0; i < names(d).count(); ++i) items << names(d).itemText(i);
        return items;
    }

    // dir holds the fixture's variables, and otherDir starts empty for directory switches.
    labrix::testing::TemporaryDirectory dir;
    labrix::testing::TemporaryDirectory otherDir;
    app::MemorySettingsBackend backend;
    // Window positions and settings go through the memory backend, so tests can read them back
    // through backend.
    app::TFormPosReg store{backend};
    std::vector<fs::path> directoriesInForce;
};

TEST_F(GlobalVariablesWindow, OpensOnTheFirstVariableWithItsLines) {
    auto dialog = open(dir.path());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Globale Variablen verwalten"));
    EXPECT_EQ(listed(*dialog), (QStringList{"Lager", "Zaehler"}));
    EXPECT_EQ(names(*dialog).currentText(), QStringLiteral("Lager"));
    EXPECT_EQ(value(*dialog).toPlainText(), QStringLiteral("A1\nB2"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Pfad f\u00FCr Globale Variablen:"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QString::fromStdString(dir.path().string()));
    EXPECT_EQ(directoriesInForce, std::vector<fs::path>{dir.path()});
}

TEST_F(GlobalVariablesWindow, ADirectoryWithoutVariablesOpensEmpty) {
    auto dialog = open(otherDir.path());
    EXPECT_TRUE(listed(*dialog).isEmpty());
    EXPECT_EQ(names(*dialog).currentText(), QString());
    EXPECT_EQ(value(*dialog).toPlainText(), QString());
}

TEST_F(GlobalVariablesWindow, ChoosingFromTheListLoadsButTypingDoesNot) {
    auto dialog = open(dir.path());
    // Key_Down moves to the next item as a user choice and loads its value. Typing the first name
    // into the edit afterwards leaves the shown value alone.
    QTest::keyClick(&names(*dialog), Qt::Key_Down);
    EXPECT_EQ(names(*dialog).currentText(), QStringLiteral("Zaehler"));
    EXPECT_EQ(value(*dialog).toPlainText(), QStringLiteral("0017"));

    names(*dialog).lineEdit()->clear();
    QTest::keyClicks(names(*dialog).lineEdit(), QStringLiteral("Lager"));
    EXPECT_EQ(value(*dialog).toPlainText(), QStringLiteral("0017"));
}

TEST_F(GlobalVariablesWindow, AVariableGoneFromTheListIsReportedAndTheValueKept) {
    auto dialog = open(dir.path());
    // The file is removed after the list was read, so the entry is still listed but can no longer
    // be loaded.
    fs::remove(dir.path() / "Zaehler.VAR");
    QString shown;
    DialogAnswers answers({answerMessage(shown, QMessageBox::Ok)});
    QTest::keyClick(&names(*dialog), Qt::Key_Down);
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(shown, QStringLiteral("Zaehler.VAR Variable nicht vorhanden!"));
    EXPECT_EQ(value(*dialog).toPlainText(), QStringLiteral("A1\nB2"));
}

TEST_F(GlobalVariablesWindow, SavingFollowsTheNameAndTheAnswer) {
    const QString overwrite = QStringLiteral("Format \u00FCberschreiben?");
    const QString cannotSave = QStringLiteral("Speichern nicht m\u00F6glich!");
    // Each case presses Speichern with a name and a text. An empty name asks nothing and saves
    // nothing. A new name is saved with CRLF and listed. An existing name asks before overwriting.
    // A name with a path, with a character no file name holds or with letters outside code page
    // 1252 is refused with a message.
    const struct {
        const char* title;
        QString name;
        QString typed;
        std::optional<QMessageBox::StandardButton> answer;
        QString message;
        std::string lagerAfter;
        bool listedAfter;
    } cases[] = {
        {"empty name", "", "x", std::nullopt, "", "A1\r\nB2", false},
        {"new name, two lines", "Neu", "Zeile 1\nZeile 2", std::nullopt, "", "A1\r\nB2", true},
        {"existing name, No", "Lager", "x", QMessageBox::No, overwrite, "A1\r\nB2", true},
        {"existing name, Yes", "Lager", "x\ny", QMessageBox::Yes, overwrite, "x\r\ny", true},
        {"name with a path", "../Lager", "x", QMessageBox::Ok, cannotSave, "A1\r\nB2", false},
        {"name no file name holds", "Lager*", "x", QMessageBox::Ok, cannotSave, "A1\r\nB2", false},
        {"name beyond code page 1252", "\u041B\u0430\u0433", "x", QMessageBox::Ok, cannotSave,
         "A1\r\nB2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Lager is rewritten for each case, since the Yes case replaces it.
        variables::writeGlobalVariable(dir.path(), "Lager", "A1\r\nB2");
        auto dialog = open(dir.path());
        names(*dialog).setEditText(c.name);
        value(*dialog).setPlainText(c.typed);
        QString shown;
        std::deque<DialogAnswers::Answer> script;
        if (c.answer) script.push_back(answerMessage(shown, *c.answer));
        DialogAnswers answers(std::move(script));
        press(*dialog, "Speichern");
        EXPECT_EQ(answers.shown(), c.answer ? 1 : 0);
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(variables::readGlobalVariable(dir.path(), "Lager"), c.lagerAfter);
        EXPECT_EQ(listed(*dialog).contains(c.name), c.listedAfter);
        // The typed name stays in the edit whatever the outcome.
        EXPECT_EQ(names(*dialog).currentText(), c.name);
    }
    EXPECT_EQ(fileBytes(dir.path() / "Neu.VAR"), "Zeile 1\r\nZeile 2");
    // The ../Lager case must not create a file beside the directory.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "Lager.VAR"));
}

TEST_F(GlobalVariablesWindow, ANewDirectoryIsInForceAtOnceAndStoredOnlyByOk) {
    // The stored directory starts at another path, so the final check shows that a new one was
    // written.
    app::writeSetting(store, app::kGlobalDirectory, "/alt");
    variables::writeGlobalVariable(otherDir.path(), "Kunde", "4711");
    for (const char* button : {"CancelBtn", "OKBtn"}) {
        SCOPED_TRACE(button);
        directoriesInForce.clear();
        auto dialog = open(dir.path());
        value(*dialog).setPlainText(QStringLiteral("bleibt"));
        // The switch reaches the callback and reloads the list and the first variable's value at
        // once, replacing the text typed before it.
        dialog->setDirectory(otherDir.path());
        EXPECT_EQ(directoriesInForce, (std::vector<fs::path>{dir.path(), otherDir.path()}));
        EXPECT_EQ(listed(*dialog), QStringList{"Kunde"});
        EXPECT_EQ(value(*dialog).toPlainText(), QStringLiteral("4711"));
        press(*dialog, button);
        // Either button closes the window.
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(app::readSetting(store, app::kGlobalDirectory), otherDir.path().string());
}

TEST_F(GlobalVariablesWindow, AnEmptyNewDirectoryKeepsTheValueShown) {
    auto dialog = open(dir.path());
    const labrix::testing::TemporaryDirectory empty;
    // With no variable in the new directory the name is cleared, but the value text stays as it
    // was.
    dialog->setDirectory(empty.path());
    EXPECT_EQ(names(*dialog).currentText(), QString());
    EXPECT_EQ(value(*dialog).toPlainText(), QStringLiteral("A1\nB2"));
}

TEST_F(GlobalVariablesWindow, KeepsItsPlaceHoweverItCloses) {
    {
        auto dialog = open(dir.path());
        dialog->setGeometry(120, 140, 640, 480);
        // Closing by reject still saves the position under GlobalVarFrm, and a reopened window
        // takes the saved size.
        dialog->reject();
    }
    const std::string key = std::string(app::kWindowPositionsKey) + "\\GlobalVarFrm";
    EXPECT_EQ(backend.read(key, app::kLeftValue), app::SettingValue(std::int32_t{120}));
    EXPECT_EQ(backend.read(key, app::kWidthValue), app::SettingValue(std::int32_t{640}));
    auto reopened = open(dir.path());
    EXPECT_EQ(reopened->geometry().size(), QSize(640, 480));
}

// The designer's command: the directory is read anew, and every label, open or new, uses
// the one chosen in the window.
TEST_F(GlobalVariablesWindow, TheDesignerFollowsTheChosenDirectory) {
    labrix::testing::TemporaryDirectory config;
    labrix::testing::TemporaryDirectory start;
    // Both variables point the main window at temporary config and global directories. They are
    // unset afterwards so later tests do not inherit them.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
    qputenv("LABRIX_GLOBAL_DIR", QByteArray::fromStdString(dir.path().string()));
    {
        MainWindow main(start.path());
        main.show();
        LabelWindow* open = main.newLabel();
        EXPECT_EQ(open->session().settings().globalDirectory, dir.path());
        // The window starts on the current global directory. Changing it and then rejecting still
        // moves the open label and any new label to the chosen directory.
        DialogAnswers answers({answerAs<GlobalVariablesDialog>([this](GlobalVariablesDialog& d) {
            EXPECT_EQ(d.directory(), dir.path());
            d.setDirectory(otherDir.path());
            d.reject();
        })});
        main.actions().globalVariables->trigger();
        EXPECT_EQ(answers.shown(), 1);
        EXPECT_EQ(open->session().settings().globalDirectory, otherDir.path());
        EXPECT_EQ(main.newLabel()->session().settings().globalDirectory, otherDir.path());
    }
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("LABRIX_GLOBAL_DIR");
}

}  // namespace
}  // namespace labrix::ui::testing
