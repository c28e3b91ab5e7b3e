/*
 * Pins down the settings catalog in several ways. Every Setting<T> is flattened into a Row of key,
 * name and default, and the list is compared with a table written out by hand. The tests then
 * check that reading each setting from an empty MemorySettingsBackend returns its default and
 * writes it back, and that stored values win. Some settings have special fallbacks, and those are
 * tested too. readRow turns a Row back into a typed Setting so that the same loop can read
 * settings of every type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/memory_settings_backend.h"
#include "app/setting_access.h"

namespace labrix::app {
namespace {

struct Row {
    std::string key;
    std::string name;
    SettingValue defaultValue;

    bool operator==(const Row&) const = default;
};

// gtest uses this to name a Row in failure messages, printed as key\name.
void PrintTo(const Row& row, std::ostream* out) { *out << row.key << '\\' << row.name; }

template <typename T>
Row row(const Setting<T>& setting) {
    // String settings are declared over std::string_view, so their default is copied into a
    // std::string. This lets SettingValue own the text and lets Rows compare by content.
    if constexpr (std::is_same_v<T, std::string_view>) {
        return {std::string(setting.key), std::string(setting.name),
                std::string(setting.defaultValue)};
    } else {
        return {std::string(setting.key), std::string(setting.name), setting.defaultValue};
    }
}

// Design values of the main window that the caller hands in as defaults.
constexpr std::int32_t kBandWidth = 725;
// Each toolbar gets its own defaults so the test can tell them apart. For example, toolbar 3 is
// handed top 90 and left 103. The catalog must return exactly what the caller passes.
constexpr std::int32_t designTop(int toolbar) { return 30 * toolbar; }
constexpr std::int32_t designLeft(int toolbar) { return 100 + toolbar; }

std::vector<Row> catalogRows() {
    std::vector<Row> rows = {
        row(toolbarBandWidth(kBandWidth)), row(kWorkingDirectory), row(kRulersVisible),
        row(kFormatFramesVisible),         row(kSeparatorChar),    row(kUserPassword),
        row(kSavingLocked),                row(kObjectsLocked),    row(kDatabaseAdminProgram),
    };
    // This loop uses kToolbarCount, while expectedRows uses the literal 5. A change in the number
    // of toolbars therefore shows up as a length mismatch.
    for (int toolbar = 1; toolbar <= kToolbarCount; ++toolbar) {
        rows.push_back(row(toolbarVisible(toolbar)));
        rows.push_back(row(toolbarTop(toolbar, designTop(toolbar))));
        rows.push_back(row(toolbarLeft(toolbar, designLeft(toolbar))));
        rows.push_back(row(toolbarParentTop(toolbar, designTop(toolbar))));
        rows.push_back(row(toolbarParentLeft(toolbar, designLeft(toolbar))));
    }
    return rows;
}

// The settings table written out independently of the catalog, so that a changed key, name,
// type or default shows up.
std::vector<Row> expectedRows() {
    const std::string start = "Software\\Labrix\\Startwerte";
    const std::string options = "Software\\Labrix\\Einstellungen";
    std::vector<Row> rows = {
        {start, "ControlBar1", kBandWidth},
        {start, "Verzeichnis", std::string()},
        {start, "LinealVisible", true},
        {start, "FormatRahmenVisible", true},
        {start, "Trennzeichen", std::int32_t{102}},
        {options, "Passwort", std::string()},
        {options, "DatenSpeichern", false},
        {options, "ObjektStatisch", false},
        {"Software\\Labrix\\BDE", "AdminVerzeichnis",
         std::string("C:\\Programme\\Gemeinsame Dateien\\Borland Shared\\BDE\\BDEadmin.exe")},
    };
    for (int toolbar = 1; toolbar <= 5; ++toolbar) {
        const std::string prefix = "Toolbar" + std::to_string(toolbar);
        rows.push_back({start, prefix + "Visible", true});
        rows.push_back({start, prefix + "Top", designTop(toolbar)});
        rows.push_back({start, prefix + "Left", designLeft(toolbar)});
        rows.push_back({start, prefix + "ParentTop", designTop(toolbar)});
        rows.push_back({start, prefix + "ParentLeft", designLeft(toolbar)});
    }
    return rows;
}

// Reads a row through the store with its default, as readSetting does for the row's type.
SettingValue readRow(TFormPosReg& store, const Row& r) {
    // The alternative held by the default picks the Setting type to read. A std::string default
    // goes back to Setting<std::string_view>, because that is how string settings are declared.
    // The view points into r, which outlives the call.
    return std::visit(
        [&](const auto& fallback) -> SettingValue {
            using T = std::decay_t<decltype(fallback)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return readSetting(store, Setting<std::string_view>{r.key, r.name, fallback});
            } else {
                return readSetting(store, Setting<T>{r.key, r.name, fallback});
            }
        },
        r.defaultValue);
}

TEST(SettingsCatalog, HoldsEveryKeyNameTypeAndDefault) {
    EXPECT_EQ(catalogRows(), expectedRows());
}

// Each row gets a new backend and store, so every read starts from an empty profile.
TEST(SettingsCatalog, EverySettingReadOnAFreshProfileIsWrittenBackWithItsDefault) {
    for (const Row& setting : catalogRows()) {
        SCOPED_TRACE(setting.name);
        MemorySettingsBackend backend;
        TFormPosReg store(backend);
        EXPECT_EQ(readRow(store, setting), setting.defaultValue);
        // The read alone must have stored the default in the backend.
        EXPECT_EQ(backend.read(setting.key, setting.name), setting.defaultValue);
    }
}

TEST(SettingsCatalog, StoredValuesWinOverTheDefaults) {
    MemorySettingsBackend backend;
    TFormPosReg store(backend);
    ASSERT_TRUE(writeSetting(store, kObjectsLocked, true));
    ASSERT_TRUE(writeSetting(store, kSeparatorChar, 29));
    ASSERT_TRUE(writeSetting(store, kWorkingDirectory, "/srv/etiketten"));
    EXPECT_TRUE(readSetting(store, kObjectsLocked));
    EXPECT_EQ(readSetting(store, kSeparatorChar), 29);
    EXPECT_EQ(readSetting(store, kWorkingDirectory), "/srv/etiketten");
}

// A value of the wrong type ("1" stored as text) is not taken as true. The read yields false and
// replaces the stored entry with a boolean.
TEST(SettingsCatalog, ObjectsLockedStoredAsTextIsRewrittenAsFalse) {
    MemorySettingsBackend backend;
    TFormPosReg store(backend);
    backend.write(kObjectsLocked.key, kObjectsLocked.name, std::string("1"));
    EXPECT_FALSE(readSetting(store, kObjectsLocked));
    EXPECT_EQ(backend.read(kObjectsLocked.key, kObjectsLocked.name), SettingValue(false));
}

// The admin key exists but holds only another name. The read returns an empty string rather than
// the long default program path.
TEST(SettingsCatalog, AdminProgramIsEmptyWhenItsKeyExistsWithoutIt) {
    MemorySettingsBackend backend;
    TFormPosReg store(backend);
    backend.write(kDatabaseAdminKey, "Anderes", std::int32_t{0});
    EXPECT_EQ(readSetting(store, kDatabaseAdminProgram), "");
}

// A missing, empty or wrongly typed value falls back to the start directory passed in. In every
// case, including a set value, the result ends up stored under kGlobalDirectory.
TEST(GlobalDirectory, FallsBackToTheStartDirectoryAndWritesItBack) {
    struct Case {
        const char* what;
        std::optional<SettingValue> stored;
        std::string expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "/home/lager"},
        {"empty", std::string(), "/home/lager"},
        {"wrong type", std::int32_t{1}, "/home/lager"},
        {"set", std::string("/srv/global"), "/srv/global"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemorySettingsBackend backend;
        TFormPosReg store(backend);
        if (c.stored) backend.write(kGlobalDirectory.key, kGlobalDirectory.name, *c.stored);
        EXPECT_EQ(readGlobalDirectory(store, "/home/lager"), c.expected);
        EXPECT_EQ(backend.read(kGlobalDirectory.key, kGlobalDirectory.name),
                  SettingValue(c.expected));
    }
}

}  // namespace
}  // namespace labrix::app
