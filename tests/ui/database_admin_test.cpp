/*
 * Tests the "BDE" command, which starts the program named by the database admin program setting.
 * The fixture writes a shell script into the start directory that touches a mark file next to
 * itself. Each test stores a path through the same settings store the designer reads, triggers the
 * action and polls for the mark. DialogAnswers counts every modal dialog that opens, so an
 * unexpected question shows in shown() instead of blocking the test.
 */
#include "ui/database_admin.h"

#include <QLineEdit>
#include <QPushButton>

#include <fstream>

#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "designer_fixture.h"
#include "named_widgets.h"
#include "platform/qt_settings_backend.h"

namespace labrix::ui::testing {
namespace {

// "BDE" starts the program of the setting "AdminVerzeichnis"; here a script that leaves a mark.
class DatabaseAdmin : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        // The blank in the file name checks that the stored path reaches the program start whole,
        // not split at the space.
        program = start.path() / "verwaltung mit blank";
        std::ofstream(program) << "#!/bin/sh\ntouch \"$(dirname \"$0\")/gestartet\"\n";
        // owner_all includes execute permission; without it the script could not be started at
        // all.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // Each helper opens its own QtSettingsBackend, so it reads and writes the settings under the
    // XDG_CONFIG_HOME that DesignerTest points at the test's own directory.
    std::string storedProgram() {
        platform::QtSettingsBackend backend;
        app::TFormPosReg store(backend);
        return app::readSetting(store, app::kDatabaseAdminProgram);
    }
    void storeProgram(const std::filesystem::path& path) {
        platform::QtSettingsBackend backend;
        app::TFormPosReg store(backend);
        app::writeSetting(store, app::kDatabaseAdminProgram, path.string());
    }
    bool started() {
        const std::filesystem::path mark = start.path() / "gestartet";
        // Polls up to 500 times at 10 ms, about five seconds, processing events in between. The
        // script runs as a separate process and may touch the mark after trigger() has returned.
        for (int wait = 0; wait < 500 && !std::filesystem::exists(mark); ++wait) QTest::qWait(10);
        return std::filesystem::exists(mark);
    }

    std::filesystem::path program;
};

TEST_F(DatabaseAdmin, StartsTheProgramOfTheSettingsAsItIs) {
    storeProgram(program);
    DialogAnswers none({});
    ASSERT_TRUE(actions().databaseAdmin->isEnabled());
    actions().databaseAdmin->trigger();
    EXPECT_TRUE(started());
    EXPECT_EQ(none.shown(), 0);
}

// A program that cannot be started opens "Nicht Gefunden!": a program picked there is stored
// and started; Cancel gives up.
TEST_F(DatabaseAdmin, AMissingProgramIsAskedForAndThePickedOneStored) {
    const std::filesystem::path missing = start.path() / "fehlt";
    // This path names nothing in the start directory, so starting it fails and the dialog opens.
    storeProgram(missing);
    {
        DialogAnswers cancel({answerAs<ProgramNotFoundDialog>(
            [](ProgramNotFoundDialog& dialog) { dialog.reject(); })});
        actions().databaseAdmin->trigger();
        EXPECT_EQ(cancel.shown(), 1);
    }
    // Cancelling leaves the setting unchanged, still holding the missing path.
    EXPECT_EQ(storedProgram(), missing.string());

    QString shown;
    DialogAnswers pick({answerAs<ProgramNotFoundDialog>([&](ProgramNotFoundDialog& dialog) {
        shown = named<QLineEdit>(dialog, QStringLiteral("Programm"))->text();
        dialog.takeProgram(QString::fromStdString(program.string()));
        named<QPushButton>(dialog, QStringLiteral("OK"))->click();
    })});
    actions().databaseAdmin->trigger();
    EXPECT_EQ(pick.shown(), 1);
    // The dialog's "Programm" field shows the stored path that could not be started.
    EXPECT_EQ(shown, QString::fromStdString(missing.string()));
    EXPECT_EQ(storedProgram(), program.string());
    EXPECT_TRUE(started());
}

}  // namespace
}  // namespace labrix::ui::testing
