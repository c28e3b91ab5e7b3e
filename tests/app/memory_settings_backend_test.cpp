/*
 * Checks when MemorySettingsBackend reports a key as existing. A key exists while it or any subkey
 * below a backslash holds a value, and it stops existing once the last such value is removed.
 */
#include <gtest/gtest.h>

#include "app/memory_settings_backend.h"

namespace labrix::app {
namespace {

TEST(MemorySettingsBackend, KeysExistWhileTheyOrTheirSubkeysHoldValues) {
    MemorySettingsBackend backend;
    EXPECT_FALSE(backend.keyExists("Software\\Labrix"));
    ASSERT_TRUE(backend.write("Software\\Labrix\\Forms\\MainForm", "Top", std::int32_t{4}));
    // A sibling whose name sorts between the key and its subkeys must not hide them.
    ASSERT_TRUE(backend.write("Software\\Labrix\\FormsX", "Top", std::int32_t{5}));
    EXPECT_TRUE(backend.keyExists("Software"));
    EXPECT_TRUE(backend.keyExists("Software\\Labrix\\Forms"));
    EXPECT_TRUE(backend.keyExists("Software\\Labrix\\Forms\\MainForm"));
    // A prefix that ends inside a name, such as Form within Forms, is not a key.
    EXPECT_FALSE(backend.keyExists("Software\\Labrix\\Form"));
    EXPECT_FALSE(backend.keyExists("Software\\Labrix\\Forms\\Main"));

    EXPECT_TRUE(backend.remove("Software\\Labrix\\Forms\\MainForm", "Top"));
    EXPECT_FALSE(backend.keyExists("Software\\Labrix\\Forms"));
    EXPECT_FALSE(backend.read("Software\\Labrix\\Forms\\MainForm", "Top"));
    // Removing a value that is already gone still returns true.
    EXPECT_TRUE(backend.remove("Software\\Labrix\\Forms\\MainForm", "Top"));
}

}  // namespace
}  // namespace labrix::app
