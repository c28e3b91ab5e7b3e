/*
 * Tests QtSettingsBackend, which stores values under a backslash-separated key and a value name in
 * an INI file in the user's configuration directory. The fixture points XDG_CONFIG_HOME at a
 * temporary directory for each test and restores or unsets it afterwards, so userSettingsFile and
 * a default-built backend both resolve to Labrix/Labrix.ini inside it. The tests cover the file's
 * place and permissions, a round trip of every value type, hand-written typed and untyped lines,
 * when keys exist, refused names, a path that cannot be written, and a lock setting of the wrong
 * type being written back.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include "app/form_pos_reg.h"
#include "app/setting_access.h"
#include "platform/qt_settings_backend.h"

namespace labrix::platform {
namespace {

using app::SettingValue;

constexpr std::string_view kKey = "Software\\Labrix\\Test";

// Points XDG_CONFIG_HOME at a directory of the test's own.
class QtSettingsBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configHome.isValid());
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        // Both the value and whether it was set at all are kept, so TearDown can tell an empty
        // variable from a missing one.
        hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    }
    void TearDown() override {
        if (hadConfigHome) {
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    void writeFile(const QByteArray& text) const {
        // The Labrix subdirectory is made first because QFile does not create directories.
        QDir().mkpath(configHome.path() + "/Labrix");
        QFile file(iniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString iniFile() const { return configHome.path() + "/Labrix/Labrix.ini"; }

    QTemporaryDir configHome;
    QByteArray savedConfigHome;
    bool hadConfigHome = false;
};

TEST_F(QtSettingsBackendTest, LivesInTheUsersConfigDirectoryReadableByTheOwnerOnly) {
    EXPECT_EQ(QtSettingsBackend::userSettingsFile(), iniFile());
    QtSettingsBackend backend;
    ASSERT_TRUE(backend.write(kKey, "Number", std::int32_t{1}));
    EXPECT_TRUE(QFile::exists(iniFile()));
    // The file must not be readable by group or others, nor writable by others.
    EXPECT_FALSE(QFile::permissions(iniFile()) &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST_F(QtSettingsBackendTest, EveryTypeRoundTripsThroughTheFile) {
    // The values cover the int32 limits, empty text, bytes that are not UTF-8, INI syntax, spaces
    // at both ends, control characters and text that looks like a type prefix or a Qt value.
    const std::pair<const char*, SettingValue> values[] = {
        {"True", true},
        {"False", false},
        {"Zero", std::int32_t{0}},
        {"Negative", std::int32_t{-42}},
        {"Smallest", std::numeric_limits<std::int32_t>::min()},
        {"Largest", std::numeric_limits<std::int32_t>::max()},
        {"Empty", std::string()},
        {"WindowsPath", std::string("C:\\Programme\\Gemeinsame Dateien\\BDEadmin.exe")},
        {"Cp1252", std::string("Gr\xF6\xDF" "e \x80 \xE4\xFC")},
        {"UndefinedBytes", std::string("\x81\x8D\x8F\x90\x9D")},
        {"IniSyntax", std::string("[a] b=c; d, e # f \"g\"")},
        {"Spaces", std::string("  both ends  ")},
        {"Lines", std::string("eins\r\nzwei\ttab")},
        {"LooksTyped", std::string("int:5")},
        {"LooksLikeQt", std::string("@ByteArray(x)")},
    };
    QtSettingsBackend writer;
    for (const auto& [name, value] : values) ASSERT_TRUE(writer.write(kKey, name, value)) << name;
    // QSettings keeps what it wrote in memory per file; a copy is read back from the disk.
    const QString copy = configHome.path() + "/copy.ini";
    ASSERT_TRUE(QFile::copy(iniFile(), copy));
    // The reader is given the path of the copy instead of the default file.
    const QtSettingsBackend reader(copy);
    for (const auto& [name, value] : values) EXPECT_EQ(reader.read(kKey, name), value) << name;
}

TEST_F(QtSettingsBackendTest, ReadsValuesWrittenByHand) {
    writeFile("a line that is no setting\n"
              "[Software]\n"
              "Labrix\\Test\\Typed=int:-7\n"
              "Labrix\\Test\\Untyped=/srv/etiketten\n"
              "Labrix\\Test\\NotANumber=int:12x\n"
              "Labrix\\Test\\TooLarge=int:2147483648\n"
              "Labrix\\Test\\NotABool=bool:yes\n");
    const QtSettingsBackend backend;
    EXPECT_EQ(backend.read(kKey, "Typed"), SettingValue(std::int32_t{-7}));
    EXPECT_EQ(backend.read(kKey, "Untyped"), SettingValue(std::string("/srv/etiketten")));
    // Malformed or out-of-range typed values, such as 12x or 2147483648 (one past the int32
    // maximum) or bool:yes, come back as their whole line text instead of being dropped.
    EXPECT_EQ(backend.read(kKey, "NotANumber"), SettingValue(std::string("int:12x")));
    EXPECT_EQ(backend.read(kKey, "TooLarge"), SettingValue(std::string("int:2147483648")));
    EXPECT_EQ(backend.read(kKey, "NotABool"), SettingValue(std::string("bool:yes")));
    EXPECT_FALSE(backend.read(kKey, "Missing"));

    QtSettingsBackend writer;
    EXPECT_TRUE(writer.write(kKey, "Added", true));
    // A write through a second backend leaves what the first one reads unchanged.
    EXPECT_EQ(backend.read(kKey, "Typed"), SettingValue(std::int32_t{-7}));
}

TEST_F(QtSettingsBackendTest, KeysExistWhileTheyHoldValues) {
    QtSettingsBackend backend;
    EXPECT_FALSE(backend.keyExists("Software\\Labrix"));
    ASSERT_TRUE(backend.write("Software\\Labrix\\Forms\\MainForm", "Top", std::int32_t{3}));
    EXPECT_TRUE(backend.keyExists("Software\\Labrix"));
    EXPECT_TRUE(backend.keyExists("Software\\Labrix\\Forms\\MainForm"));
    // Form is only the start of the key part Forms, so it does not count as a key.
    EXPECT_FALSE(backend.keyExists("Software\\Labrix\\Form"));
    ASSERT_TRUE(backend.remove("Software\\Labrix\\Forms\\MainForm", "Top"));
    // Removing the only value also makes its empty parent keys stop existing; removing it again
    // still succeeds.
    EXPECT_FALSE(backend.keyExists("Software\\Labrix\\Forms"));
    EXPECT_TRUE(backend.remove("Software\\Labrix\\Forms\\MainForm", "Top"));
}

TEST_F(QtSettingsBackendTest, RefusesNamesThatWouldNameAnotherKey) {
    QtSettingsBackend backend;
    // Refused: names with either slash, empty names and embedded NUL, and keys with doubled,
    // forward or trailing separators or no text at all.
    const std::pair<std::string_view, std::string_view> bad[] = {
        {kKey, "a/b"}, {kKey, "a\\b"}, {kKey, ""}, {kKey, std::string_view("a\0b", 3)},
        {"Software\\\\Labrix", "x"},
        {"Software/Labrix", "x"}, {"", "x"}, {"Software\\", "x"},
    };
    for (const auto& [key, name] : bad) {
        EXPECT_FALSE(backend.write(key, name, true)) << key << " " << name;
        EXPECT_FALSE(backend.read(key, name)) << key << " " << name;
    }
    // INI text would end the value at the NUL byte.
    EXPECT_FALSE(backend.write(kKey, "Text", std::string("vor\0nach", 8)));
    // No refused write created the file.
    EXPECT_FALSE(QFile::exists(iniFile()));
}

TEST_F(QtSettingsBackendTest, AnUnwritableFileFailsQuietly) {
    writeFile("not a directory");
    // The INI path is a regular file, so a file inside it can never be created; write, read and
    // keyExists report failure instead of throwing.
    QtSettingsBackend backend(iniFile() + "/Labrix.ini");
    EXPECT_FALSE(backend.write(kKey, "Value", true));
    EXPECT_FALSE(backend.read(kKey, "Value"));
    EXPECT_FALSE(backend.keyExists(kKey));

    app::TFormPosReg store(backend);
    // A setting read through a store over such a backend gives false.
    EXPECT_FALSE(app::readSetting(store, app::kObjectsLocked));
}

TEST_F(QtSettingsBackendTest, AWrongTypedLockIsRewrittenAsFalseInTheFile) {
    // ObjektStatisch holds a str: value where a bool is expected, while DatenSpeichern holds a
    // proper bool.
    writeFile("[Software]\nLabrix\\Einstellungen\\ObjektStatisch=str:1\n"
              "Labrix\\Einstellungen\\DatenSpeichern=bool:true\n");
    {
        QtSettingsBackend backend;
        app::TFormPosReg store(backend);
        // The object lock of the wrong type reads as false; the inner block then ends backend and
        // store before a new backend reads the file again.
        EXPECT_FALSE(app::readSetting(store, app::kObjectsLocked));
        EXPECT_TRUE(app::readSetting(store, app::kSavingLocked));
    }
    const QtSettingsBackend reopened;
    // The wrong-typed lock was rewritten as bool false, and the correctly typed one is left as it
    // was.
    EXPECT_EQ(reopened.read(app::kObjectsLocked.key, app::kObjectsLocked.name),
              SettingValue(false));
    EXPECT_EQ(reopened.read(app::kSavingLocked.key, app::kSavingLocked.name), SettingValue(true));
}

}  // namespace
}  // namespace labrix::platform
