/*
 * Tests the designer's system commands (settings, user password and global variables) by
 * triggering the main window's actions while scripted answers fill in the password entry, settings
 * and user-password dialogs. Each test queues answers in a DialogAnswers in the order the dialogs
 * should appear, triggers one action, then checks how many dialogs were shown and what reached the
 * settings store. The fixture writes a hash of the administrator password to a file before
 * building the main window, because the window is given that file's path. The settings backend and
 * store are opened after the window, and tests read them to see what the window's commands wrote.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <fstream>
#include <optional>

#include "app/password_hash.h"
#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "designer_fixture.h"
#include "platform/qt_settings_backend.h"
#include "support/quick_password_hash.h"
#include "ui/password_entry_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/texts.h"
#include "ui/user_password_dialog.h"

namespace labrix::ui::testing {
namespace {

// Plain administrator password. The fixture stores only its hash in the file, and tests type this
// text into the entry dialog to pass it.
constexpr const char* kAdministrator = "Verwalter1";

// The designer with an administrator password of its own installation, and the settings file
// it uses.
class SystemCommands : public DesignerTest {
protected:
    // The base SetUp runs first so the start directory exists before the hash file is written
    // there. The window is built only after the file is complete, and the settings store is
    // emplaced afterwards rather than at fixture construction.
    void SetUp() override {
        DesignerTest::SetUp();
        std::ofstream(administratorFile)
            << labrix::testing::quickPasswordHash(kAdministrator) << '\n';
        main = std::make_unique<MainWindow>(start.path(), administratorFile);
        main->show();
        backend.emplace();
        store.emplace(*backend);
    }

    // An absent password stores an empty string, while a present one, even "", stores a hash. The
    // first test tells these apart: a hashed "" lets an empty entry open the settings, but an
    // empty stored value does not.
    void setUserPassword(std::optional<std::string_view> password) {
        app::writeSetting(*store, app::kUserPassword,
                          password ? labrix::testing::quickPasswordHash(*password) : "");
    }

    // Collects the menu bar's top-level titles in order. Tests compare these lists to see which
    // menus a lock removes and whether they come back.
    static QStringList menuTitles(const MainWindow& window) {
        QStringList titles;
        for (const QAction* menu : window.menuBar()->actions()) titles << menu->text();
        return titles;
    }

    // Initialised at fixture construction from the base fixture's start directory, so it is
    // already set when SetUp writes the file.
    std::filesystem::path administratorFile = start.path() / "admin-password";
    std::optional<platform::QtSettingsBackend> backend;
    std::optional<app::TFormPosReg> store;
};

// Finds a button by object name and clicks it. The ASSERT only returns from this helper, so the
// caller goes on after a missing button and the failure is still recorded.
void press(QWidget& dialog, const char* button) {
    QPushButton* found = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

// Answer for the next PasswordEntryDialog: it types entry into the "Password" field and presses OK
// unless another button is named.
DialogAnswers::Answer enterPassword(QString entry, const char* button = "OKBtn") {
    return answerAs<PasswordEntryDialog>([entry, button](PasswordEntryDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("Password"))->setText(entry);
        press(dialog, button);
    });
}

// Answer that fills the settings dialog from options: both lock boxes and the program field, which
// is turned from 8-bit text with fromCp1252. It then presses OK, or the named button.
DialogAnswers::Answer chooseSettings(app::ProgramOptions options, const char* button = "OKBtn") {
    return answerAs<SettingsDialog>([options, button](SettingsDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("ObjektStatisch"))
            ->setChecked(options.objectsLocked);
        dialog.findChild<QCheckBox*>(QStringLiteral("DatenSpeichern"))
            ->setChecked(options.savingLocked);
        dialog.findChild<QLineEdit*>(QStringLiteral("BDEName"))
            ->setText(fromCp1252(options.databaseAdminProgram));
        press(dialog, button);
    });
}

// Closes the settings dialog with Cancel, for tests that only need to know whether it opened.
DialogAnswers::Answer cancelSettings() {
    return answerAs<SettingsDialog>([](SettingsDialog& dialog) { press(dialog, "CancelBtn"); });
}

// Every case runs on the same window and store. setUserPassword overwrites the stored value each
// round, so one case's password does not carry into the next.
TEST_F(SystemCommands, TheSettingsOpenOnlyForAPassingEntry) {
    const struct {
        const char* title;
        std::optional<std::string_view> userPassword;
        QString entry;
        const char* button;
        bool opens;
    } cases[] = {
        {"administrator", std::nullopt, "Verwalter1", "OKBtn", true},
        {"administrator beside a user password", "Lager", "Verwalter1", "OKBtn", true},
        {"user password", "Lager", "Lager", "OKBtn", true},
        {"letter case counts", "Lager", "lager", "OKBtn", false},
        {"right password, then Abbrechen", "Lager", "Lager", "CancelBtn", false},
        {"empty user password, empty entry", "", "", "OKBtn", true},
        {"no user password, empty entry", std::nullopt, "", "OKBtn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        setUserPassword(c.userPassword);
        std::deque<DialogAnswers::Answer> answers{enterPassword(c.entry, c.button)};
        // The settings answer is queued only when the entry should pass. A refused entry must end
        // the command after one dialog, which the shown count of 1 checks.
        if (c.opens) answers.push_back(cancelSettings());
        DialogAnswers dialogs(std::move(answers));
        actions().settings->trigger();
        // Two dialogs means the entry passed and the settings dialog followed. One means the
        // command stopped at the password.
        EXPECT_EQ(dialogs.shown(), c.opens ? 2 : 1);
        EXPECT_EQ(dialogs.unexpected(), 0);
    }
}

// The rounds share one window, so each case also checks that the previous case's locks are undone.
// After the two object-locked cases, the third must bring back the full menu list recorded here.
TEST_F(SystemCommands, OkStoresTheOptionsAndAppliesTheLocksAtOnce) {
    LabelWindow& window = newLabel();
    const QStringList fullMenus = menuTitles(*main);
    // The Tools menu must exist before any lock, otherwise its removal below would prove nothing.
    ASSERT_TRUE(fullMenus.contains(QStringLiteral("Tools")));
    const struct {
        app::ProgramOptions options;
        QStringList menus;
    } cases[] = {
        {{true, false, "/usr/bin/sqlitebrowser"}, {"&Datei", "&Ansicht", "&System", "&Hilfe"}},
        {{true, true, "dbeaver"}, {"&Datei", "&Ansicht", "&System", "&Hilfe"}},
        {{false, true, "C:\\Programme\\Datenbank.exe"}, fullMenus},
        {{false, false, "Verkn\xFCpfung mit Leerzeichen"}, fullMenus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.databaseAdminProgram);
        // Each trigger needs its own password answer: passing once does not open later commands.
        DialogAnswers dialogs({enterPassword(kAdministrator), chooseSettings(c.options)});
        actions().settings->trigger();
        ASSERT_EQ(dialogs.shown(), 2);

        // Each of the three options must be written to the store at once when OK is pressed, not
        // only when the program ends.
        EXPECT_EQ(app::readSetting(*store, app::kObjectsLocked), c.options.objectsLocked);
        EXPECT_EQ(app::readSetting(*store, app::kSavingLocked), c.options.savingLocked);
        EXPECT_EQ(app::readSetting(*store, app::kDatabaseAdminProgram),
                  c.options.databaseAdminProgram);
        EXPECT_EQ(menuTitles(*main), c.menus);
        EXPECT_TRUE(main->menuBar()->isVisible());
        // Locking objects hides the save action, every toolbar and editing in the open label in
        // the same step. Locking saving alone touches none of these.
        EXPECT_EQ(actions().save->isVisible(), !c.options.objectsLocked);
        for (QToolBar* toolbar : main->findChildren<QToolBar*>())
            EXPECT_EQ(toolbar->isHidden(), c.options.objectsLocked)
                << toolbar->windowTitle().toStdString();
        EXPECT_EQ(window.editingLocked(), c.options.objectsLocked);
    }
    // The menu still knows every toolbar as shown, for the next start.
    for (const QAction* toggle : actions().toolbarToggles) EXPECT_TRUE(toggle->isChecked());
}

// Closing the main window is what this test relies on to write the toolbar states. Every one of
// the kToolbarCount entries must still read shown although the lock had hidden them.
TEST_F(SystemCommands, ToolbarsHiddenByTheLockAreStillSavedAsShown) {
    DialogAnswers dialogs({enterPassword(kAdministrator), chooseSettings({true, false, ""})});
    actions().settings->trigger();
    ASSERT_EQ(dialogs.shown(), 2);
    main->close();
    for (int toolbar = 1; toolbar <= app::kToolbarCount; ++toolbar)
        EXPECT_TRUE(app::readSetting(*store, app::toolbarVisible(toolbar))) << toolbar;
}

// The dialog is built directly with a directory in the program field, and the file dialog is
// expected to open in that directory. Selecting /bin/sh and invoking accept stands for the user's
// choice, which must then appear in options().
TEST_F(SystemCommands, TheProgramButtonPutsTheChosenFileIntoTheField) {
    SettingsDialog dialog(main.get(), {false, false, "/usr/bin"});
    DialogAnswers answers({answerAs<QFileDialog>([](QFileDialog& files) {
        EXPECT_EQ(files.directory().absolutePath(), QStringLiteral("/usr/bin"));
        files.selectFile(QStringLiteral("/bin/sh"));
        QMetaObject::invokeMethod(&files, "accept");
    })});
    press(dialog, "BDESuchen");
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(dialog.options().databaseAdminProgram, "/bin/sh");
}

// One shape is added before saving is locked. With saving locked, undo must leave it in place, so
// the order still holds one object.
TEST_F(SystemCommands, SavingLockedStopsUndoAtOnce) {
    LabelWindow& window = newLabel();
    addShape(window, {40, 40, 100, 80});
    DialogAnswers dialogs({enterPassword(kAdministrator), chooseSettings({false, true, ""})});
    actions().settings->trigger();
    ASSERT_EQ(dialogs.shown(), 2);
    actions().undo->trigger();
    EXPECT_EQ(window.document().order.size(), 1u);
}

// Cancel after changing every control must leave the store at its defaults and the menus as they
// were before the command.
TEST_F(SystemCommands, AbbrechenInTheSettingsChangesNothing) {
    const QStringList menus = menuTitles(*main);
    DialogAnswers dialogs(
        {enterPassword(kAdministrator), chooseSettings({true, true, "anders"}, "CancelBtn")});
    actions().settings->trigger();
    ASSERT_EQ(dialogs.shown(), 2);
    EXPECT_FALSE(app::readSetting(*store, app::kObjectsLocked));
    EXPECT_FALSE(app::readSetting(*store, app::kSavingLocked));
    EXPECT_EQ(app::readSetting(*store, app::kDatabaseAdminProgram),
              app::kDatabaseAdminProgram.defaultValue);
    EXPECT_EQ(menuTitles(*main), menus);
}

TEST_F(SystemCommands, TheDialogShowsTheCurrentOptions) {
    // Written before the command, so the dialog must read the current store each time it opens
    // rather than keep earlier values.
    app::writeSetting(*store, app::kDatabaseAdminProgram, "/opt/db/admin");
    DialogAnswers dialogs(
        {enterPassword(kAdministrator), answerAs<SettingsDialog>([](SettingsDialog& dialog) {
             EXPECT_EQ(dialog.options(), (app::ProgramOptions{false, false, "/opt/db/admin"}));
             // reject closes without storing, so this answer only inspects what the dialog shows.
             dialog.reject();
         })});
    actions().settings->trigger();
    EXPECT_EQ(dialogs.shown(), 2);
}

// Answer for the user-password dialog. The first field must start empty and masked. When the two
// entries differ, OK must keep the dialog open with the repetition as typed. The answer then
// either presses Cancel or retypes the repetition to match and presses OK again. Either way the
// dialog must end hidden.
DialogAnswers::Answer chooseUserPassword(QString entry, QString repetition,
                                         const char* button = "OKBtn") {
    return answerAs<UserPasswordDialog>([=](UserPasswordDialog& dialog) {
        auto* first = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* second = dialog.findChild<QLineEdit*>(QStringLiteral("Edit2"));
        EXPECT_EQ(first->text(), QString());
        EXPECT_EQ(first->echoMode(), QLineEdit::Password);
        first->setText(entry);
        second->setText(repetition);
        press(dialog, "OKBtn");
        if (entry != repetition) {
            // The entries differ: the dialog stays, with the entries as typed.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(second->text(), repetition);
            // Returning the void call ends the answer after Cancel, so the retyping below is
            // skipped.
            if (QString(button) == QStringLiteral("CancelBtn")) return press(dialog, button);
            second->setText(entry);
            press(dialog, "OKBtn");
        }
        EXPECT_FALSE(dialog.isVisible());
    });
}

// True when the entry passed and the settings dialog followed it; the settings are cancelled so
// nothing is written.
bool settingsOpenWith(const QString& entry, const DesignerActions& actions) {
    DialogAnswers dialogs({enterPassword(entry), cancelSettings()});
    actions.settings->trigger();
    return dialogs.shown() == 2;
}

// The cases build on each other: the second leaves "Neu 2" in force, and the third, cancelled
// after differing entries, must keep "Neu 2". So the stored hash is unchanged only where entry
// differs from inForce, which happens only in the Cancel case.
TEST_F(SystemCommands, ChangingTheUserPasswordNeedsAgreeingEntries) {
    const struct {
        const char* title;
        QString entry;
        QString repetition;
        const char* button;
        QString inForce;
    } cases[] = {
        {"agreeing entries", "Neu 1", "Neu 1", "OKBtn", "Neu 1"},
        {"differing, then agreeing", "Neu 2", "Neu X", "OKBtn", "Neu 2"},
        {"differing, then Abbrechen", "Neu 3", "Neu Y", "CancelBtn", "Neu 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string before = app::readSetting(*store, app::kUserPassword);
        {
            DialogAnswers dialogs({enterPassword(kAdministrator),
                                   chooseUserPassword(c.entry, c.repetition, c.button)});
            actions().password->trigger();
            EXPECT_EQ(dialogs.shown(), 2);
        }
        const std::string stored = app::readSetting(*store, app::kUserPassword);
        EXPECT_TRUE(app::isPasswordHash(stored));
        EXPECT_EQ(stored == before, c.entry != c.inForce);
        EXPECT_TRUE(settingsOpenWith(c.inForce, actions()));
    }
    // "Neu 3" was only typed in the cancelled case, so it must never have become the password.
    EXPECT_FALSE(settingsOpenWith(QStringLiteral("Neu 3"), actions()));
}

// A wrong entry before the password change must show only the entry dialog and leave the stored
// hash as it was.
TEST_F(SystemCommands, AWrongPasswordDoesNotOpenTheChange) {
    setUserPassword("Lager");
    const std::string stored = app::readSetting(*store, app::kUserPassword);
    DialogAnswers dialogs({enterPassword(QStringLiteral("falsch"))});
    actions().password->trigger();
    EXPECT_EQ(dialogs.shown(), 1);
    EXPECT_EQ(dialogs.unexpected(), 0);
    EXPECT_EQ(app::readSetting(*store, app::kUserPassword), stored);
}

TEST_F(SystemCommands, TheOlderStoredFormOpensAndIsHashedOnTheFirstPass) {
    app::writeSetting(*store, app::kUserPassword, "[pvt\x81");  // "Lager", each code + 15
    // Typing the stored text itself must not pass, and a failed try must leave the stored value in
    // its older form.
    EXPECT_FALSE(settingsOpenWith(QStringLiteral("[pvt\u0081"), actions()));
    EXPECT_EQ(app::readSetting(*store, app::kUserPassword), "[pvt\x81");
    // The first passing entry replaces the older form with a hash, and the next check proves the
    // hash then accepts the same password.
    EXPECT_TRUE(settingsOpenWith(QStringLiteral("Lager"), actions()));
    EXPECT_TRUE(app::isPasswordHash(app::readSetting(*store, app::kUserPassword)));
    EXPECT_TRUE(settingsOpenWith(QStringLiteral("Lager"), actions()));
}

// All three system commands must be enabled, and the settings command must not be among
// pendingCommands().
TEST_F(SystemCommands, TheSystemCommandsAreEnabledInBothMenus) {
    for (QAction* command : {actions().settings, actions().password, actions().globalVariables})
        EXPECT_TRUE(command->isEnabled()) << command->text().toStdString();
    EXPECT_FALSE(actions().pendingCommands().contains(actions().settings));
}

}  // namespace
}  // namespace labrix::ui::testing
