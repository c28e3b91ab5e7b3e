/*
 * Tests how readSessionSettings chooses the global directory and the separator, and how
 * loadLabelFile applies those settings to a saved label. For the directory, the environment
 * variable comes first, then the stored setting, then the start directory. loadLabelFile follows
 * "Datenbank.ini" in that directory and reports a missing file by throwing.
 */
#include "session/session_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/memory_settings_backend.h"
#include "app/setting_access.h"
#include "base/clock.h"
#include "document/label_file.h"
#include "session/label_loading.h"
#include "support/scripted_messages.h"
#include "support/temporary_directory.h"

namespace labrix::session {
namespace {

class SessionSettingsTest : public ::testing::Test {
protected:
    // The environment variable outranks the stored setting, so it is cleared before and after each
    // test to keep one test's value out of the next.
    void SetUp() override { ::unsetenv("LABRIX_GLOBAL_DIR"); }
    void TearDown() override { ::unsetenv("LABRIX_GLOBAL_DIR"); }

    app::MemorySettingsBackend backend;
    // The settings live only in the in-memory backend, and each test gets a fresh fixture, so
    // every test starts with nothing stored.
    app::TFormPosReg store{backend};
};

TEST_F(SessionSettingsTest, TheGlobalDirectoryIsTheSettingOrTheStartDirectoryWrittenBack) {
    // With nothing stored, the start directory becomes the global directory and is written into
    // the store, as the third check reads back.
    SessionSettings settings = readSessionSettings(store, "/srv/etiketten");
    EXPECT_EQ(settings.globalDirectory, "/srv/etiketten");
    EXPECT_EQ(settings.separatorChar, 102);
    EXPECT_EQ(app::readSetting(store, app::kGlobalDirectory), "/srv/etiketten");

    app::writeSetting(store, app::kSeparatorChar, 35);
    // The directory stored by the first call keeps priority over the new start directory.
    EXPECT_EQ(readSessionSettings(store, "/anderswo").globalDirectory, "/srv/etiketten");
    EXPECT_EQ(readSessionSettings(store, "/anderswo").separatorChar, 35);

    ::setenv("LABRIX_GLOBAL_DIR", "/tmp/server", 1);
    EXPECT_EQ(readSessionSettings(store, "/anderswo").globalDirectory, "/tmp/server");
}

// "Datenbank.ini" in the global directory redirects a loaded label's source, and the label
// takes the separator of the settings.
TEST_F(SessionSettingsTest, ALoadedLabelFollowsTheSettings) {
    testing::TemporaryDirectory dir;
    // The file ends in CRLF, yet the expected source has no CR, so the line end is stripped.
    std::ofstream(dir.path() / "Datenbank.ini") << "/daten/neu.sqlite\r\n";
    document::LabelDocument label;
    label.databaseLink.databaseName = "/daten/alt.sqlite";
    testing::ScriptedMessages messages;
    const std::filesystem::path file = dir.path() / "Lager.etk";
    ASSERT_TRUE(document::saveLabel(label, file, messages));

    const base::SystemClock clock;
    // The braced settings give the global directory holding "Datenbank.ini" and separator 35.
    const LoadedLabel loaded =
        loadLabelFile(file, {dir.path(), 35}, messages, clock);
    EXPECT_EQ(loaded.document.databaseLink.databaseName, "/daten/neu.sqlite");
    EXPECT_EQ(loaded.document.separatorChar, 35);
    EXPECT_EQ(loaded.fileVersion, 6);

    try {
        // A missing file throws LabelLoadError, whose text holds the file name and the system's
        // error text.
        loadLabelFile(dir.path() / "fehlt.etk", {}, messages, clock);
        FAIL() << "a missing file loaded";
    } catch (const LabelLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("fehlt.etk: No such file or directory"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace labrix::session
