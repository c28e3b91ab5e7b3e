/*
 * Tests TFormPosReg over an in-memory settings backend. The cases cover typed reads that fall back
 * to the caller's default and store it, writes that replace values of any type, and silent
 * failures on a backend that can neither read nor write. They also cover saving and restoring a
 * window through the PositionedWindow interface. Each test gets a fresh MemorySettingsBackend, so
 * no stored values carry over between tests.
 */
#include <gtest/gtest.h>

#include "app/form_pos_reg.h"
#include "app/memory_settings_backend.h"

namespace labrix::app {
namespace {

constexpr std::string_view kKey = "Software\\Labrix\\Test";

class FormPosRegTest : public ::testing::Test {
protected:
    MemorySettingsBackend backend;
    TFormPosReg store{backend};
};

TEST_F(FormPosRegTest, MissingValuesKeepTheDefaultAndWriteItBack) {
    bool flag = true;
    std::int32_t number = -7;
    std::string text = "\xE4\x80";
    // A missing value returns false, leaves the variable as passed and stores that value, so the
    // next read finds it.
    EXPECT_FALSE(store.ReadBool(kKey, "Flag", flag));
    EXPECT_FALSE(store.ReadInt(kKey, "Number", number));
    // Another key: a string missing from an existing key reads empty instead (below).
    EXPECT_FALSE(store.ReadString("Software\\Labrix\\Other", "Text", text));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(text, "\xE4\x80");
    EXPECT_EQ(backend.read(kKey, "Flag"), SettingValue(true));
    EXPECT_EQ(backend.read(kKey, "Number"), SettingValue(std::int32_t{-7}));
    EXPECT_EQ(backend.read("Software\\Labrix\\Other", "Text"),
              SettingValue(std::string("\xE4\x80")));

    // From now on the stored values win over the caller's.
    flag = false;
    number = 0;
    // These reads return true and overwrite the new caller values with the stored ones: flag
    // becomes true again and number becomes -7.
    EXPECT_TRUE(store.ReadBool(kKey, "Flag", flag));
    EXPECT_TRUE(store.ReadInt(kKey, "Number", number));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, -7);
}

TEST_F(FormPosRegTest, AValueOfAnotherTypeFailsAndIsRewrittenWithTheDefault) {
    const SettingValue wrongForBool = std::string("1");
    const SettingValue wrongForInt = true;
    const SettingValue wrongForString = std::int32_t{5};
    // Each value is stored with a type that the matching read does not accept, for example the
    // text "1" for a bool.
    backend.write(kKey, "Flag", wrongForBool);
    backend.write(kKey, "Number", wrongForInt);
    backend.write(kKey, "Text", wrongForString);

    bool flag = false;
    std::int32_t number = 102;
    std::string text = "default";
    EXPECT_FALSE(store.ReadBool(kKey, "Flag", flag));
    EXPECT_FALSE(store.ReadInt(kKey, "Number", number));
    EXPECT_FALSE(store.ReadString(kKey, "Text", text));
    EXPECT_FALSE(flag);
    EXPECT_EQ(number, 102);
    EXPECT_EQ(text, "default");
    // The values of the wrong type are replaced with the defaults passed in, not merely ignored.
    EXPECT_EQ(backend.read(kKey, "Flag"), SettingValue(false));
    EXPECT_EQ(backend.read(kKey, "Number"), SettingValue(std::int32_t{102}));
    EXPECT_EQ(backend.read(kKey, "Text"), SettingValue(std::string("default")));
}

TEST_F(FormPosRegTest, AStringMissingFromAnExistingKeyReadsEmptyWithoutWriting) {
    backend.write(kKey, "Other", std::int32_t{1});
    std::string text = "default";
    // The key exists because "Other" holds a value there. A missing string in an existing key
    // therefore reads as empty and returns true, and nothing is written.
    EXPECT_TRUE(store.ReadString(kKey, "Text", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(backend.read(kKey, "Text"));
}

TEST_F(FormPosRegTest, WritesReplaceValuesOfAnyType) {
    // The same name takes an int, then a string, then a bool, and each write succeeds whatever
    // type is already stored.
    EXPECT_TRUE(store.WriteInt(kKey, "Value", 1));
    EXPECT_TRUE(store.WriteString(kKey, "Value", "C:\\Etiketten"));
    EXPECT_EQ(backend.read(kKey, "Value"), SettingValue(std::string("C:\\Etiketten")));
    EXPECT_TRUE(store.WriteBool(kKey, "Value", true));
    EXPECT_EQ(backend.read(kKey, "Value"), SettingValue(true));
}

// A store that can no longer be read or written, as a broken or read-only settings file.
class BrokenBackend final : public SettingsBackend {
public:
    // Every key is reported as present, while every read finds nothing and every write or remove
    // fails.
    bool keyExists(std::string_view) const override { return true; }
    std::optional<SettingValue> read(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
    bool write(std::string_view, std::string_view, const SettingValue&) override { return false; }
    bool remove(std::string_view, std::string_view) override { return false; }
};

TEST(FormPosRegFailures, AreSilentAndKeepTheDefaults) {
    BrokenBackend broken;
    TFormPosReg store(broken);
    bool flag = true;
    std::int32_t number = 3;
    // The reads fail and writing back the default fails too, yet the caller's values stay
    // unchanged.
    EXPECT_FALSE(store.ReadBool(kKey, "Flag", flag));
    EXPECT_FALSE(store.ReadInt(kKey, "Number", number));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(store.WriteBool(kKey, "Flag", false));
    EXPECT_FALSE(store.WriteInt(kKey, "Number", 4));
    EXPECT_FALSE(store.WriteString(kKey, "Text", "x"));
}

// Records what the store does to a window: showMaximized and showNormal change maximized and
// bounds, which the tests then inspect.
class FakeWindow final : public PositionedWindow {
public:
    std::string name() const override { return "MainForm"; }
    bool isMaximized() const override { return maximized; }
    WindowBounds normalBounds() const override { return bounds; }
    void showMaximized() override { maximized = true; }
    void showNormal(const WindowBounds& normal) override {
        maximized = false;
        bounds = normal;
    }

    bool maximized = false;
    WindowBounds bounds{10, 20, 640, 480};
};

class WindowPositionTest : public FormPosRegTest {
protected:
    static constexpr std::string_view kForms = "Software\\Labrix\\Forms";
    // The window's values are stored under a subkey of kForms named after window.name().
    static constexpr std::string_view kFormKey = "Software\\Labrix\\Forms\\MainForm";
    FakeWindow window;
};

TEST_F(WindowPositionTest, NormalWindowRoundTrips) {
    window.bounds = {-5, 1920, 800, 600};
    // The second bounds value is stored as Left. The round trip returns all four values and clears
    // maximized.
    ASSERT_TRUE(store.SaveFormPos(kForms, window));
    EXPECT_EQ(backend.read(kFormKey, "Maximized"), SettingValue(false));
    EXPECT_EQ(backend.read(kFormKey, "Left"), SettingValue(std::int32_t{1920}));

    FakeWindow restored;
    restored.maximized = true;
    EXPECT_TRUE(store.LoadFormPos(kForms, restored));
    EXPECT_FALSE(restored.maximized);
    EXPECT_EQ(restored.bounds, (WindowBounds{-5, 1920, 800, 600}));
}

TEST_F(WindowPositionTest, MaximisedWindowKeepsTheEarlierNormalBoundsStored) {
    ASSERT_TRUE(store.SaveFormPos(kForms, window));
    window.maximized = true;
    window.bounds = {0, 0, 1, 1};
    // The first save stored the normal bounds. Saving while maximized stores Maximized but leaves
    // Width at 640, so the {0, 0, 1, 1} bounds are not written.
    ASSERT_TRUE(store.SaveFormPos(kForms, window));
    EXPECT_EQ(backend.read(kFormKey, "Maximized"), SettingValue(true));
    EXPECT_EQ(backend.read(kFormKey, "Width"), SettingValue(std::int32_t{640}));

    FakeWindow restored;
    restored.bounds = {1, 2, 3, 4};
    // Restoring a maximized window calls showMaximized and leaves the window's own bounds as they
    // were.
    EXPECT_TRUE(store.LoadFormPos(kForms, restored));
    EXPECT_TRUE(restored.maximized);
    EXPECT_EQ(restored.bounds, (WindowBounds{1, 2, 3, 4}));
}

TEST_F(WindowPositionTest, AMissingBoundStopsTheRestoreThere) {
    ASSERT_TRUE(store.SaveFormPos(kForms, window));
    backend.remove(kFormKey, "Width");
    FakeWindow restored;
    restored.maximized = true;
    restored.bounds = {1, 2, 3, 4};
    // The values before the missing Width are restored and the window's own values after it
    // remain. The window is still shown normal, and the call reports false.
    EXPECT_FALSE(store.LoadFormPos(kForms, restored));
    EXPECT_FALSE(restored.maximized);
    EXPECT_EQ(restored.bounds, (WindowBounds{10, 20, 3, 4}));
    EXPECT_FALSE(backend.read(kFormKey, "Width"));  // restoring writes nothing
}

TEST_F(WindowPositionTest, NothingSavedLeavesTheWindowAlone) {
    window.maximized = true;
    // With nothing saved, LoadFormPos returns false, calls neither show method and creates no key.
    EXPECT_FALSE(store.LoadFormPos(kForms, window));
    EXPECT_TRUE(window.maximized);
    EXPECT_EQ(window.bounds, (WindowBounds{10, 20, 640, 480}));
    EXPECT_FALSE(backend.keyExists(kFormKey));
}

}  // namespace
}  // namespace labrix::app
