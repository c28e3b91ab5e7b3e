/*
 * Tests password handling: salted hashes from hashPassword and the user password stored in
 * settings through TFormPosReg. They also test passwordOpens, which accepts the user or the
 * administrator password and turns an older stored form into a hash after a successful check. The
 * last test reads the administrator hash from a file. The administrator hash is made once with
 * quickPasswordHash and shared by the fixture and the file test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/administrator_password.h"
#include "app/memory_settings_backend.h"
#include "app/password_hash.h"
#include "app/setting_access.h"
#include "app/user_password.h"
#include "support/quick_password_hash.h"
#include "support/temporary_directory.h"

namespace labrix::app {
namespace {

// Throws, so a failed hash stops the test instead of comparing an empty value.
std::string hashed(std::string_view password) {
    std::optional<std::string> stored = hashPassword(password);
    if (!stored) throw std::runtime_error("hashing failed");
    return *stored;
}

const std::string& administratorHash() {
    // A function-local static, computed on first use and reused afterwards.
    static const std::string stored = labrix::testing::quickPasswordHash("Verwalter1");
    return stored;
}

TEST(PasswordHash, MatchesOnlyItsPasswordAndSaltsEveryStore) {
    const std::string first = hashed("Geheim");
    const std::string second = hashed("Geheim");
    EXPECT_TRUE(isPasswordHash(first));
    EXPECT_NE(first, second);  // a fresh salt each time
    EXPECT_EQ(first.find("Geheim"), std::string::npos);
    EXPECT_TRUE(passwordMatchesHash("Geheim", first));
    EXPECT_TRUE(passwordMatchesHash("Geheim", second));
    EXPECT_FALSE(passwordMatchesHash("geheim", first));
    EXPECT_FALSE(passwordMatchesHash("", first));
    // What is not a hash matches nothing, not even itself.
    EXPECT_FALSE(passwordMatchesHash("Geheim", "Geheim"));
    EXPECT_FALSE(passwordMatchesHash("", ""));
    // A shortened hash is no longer a hash, so even the right password fails against it.
    EXPECT_FALSE(passwordMatchesHash("Geheim", first.substr(0, first.size() - 2)));
}

// Only the result is checked here; the timing is not measured.
TEST(PasswordHash, ConstantTimeEqualityIsPlainEquality) {
    EXPECT_TRUE(equalInConstantTime("", ""));
    EXPECT_TRUE(equalInConstantTime("abc", "abc"));
    EXPECT_FALSE(equalInConstantTime("abc", "abd"));
    EXPECT_FALSE(equalInConstantTime("abc", "abcd"));
}

// A store whose writes can be made to fail.
class FlakyBackend final : public SettingsBackend {
public:
    bool keyExists(std::string_view key) const override { return memory.keyExists(key); }
    std::optional<SettingValue> read(std::string_view key, std::string_view name) const override {
        return memory.read(key, name);
    }
    bool write(std::string_view key, std::string_view name, const SettingValue& value) override {
        // With writable false, memory.write is not called, so the stored values stay as they are.
        return writable && memory.write(key, name, value);
    }
    bool remove(std::string_view key, std::string_view name) override {
        return memory.remove(key, name);
    }

    MemorySettingsBackend memory;
    bool writable = true;
};

class UserPassword : public ::testing::Test {
protected:
    // stored() reads the raw setting; storeRaw writes it directly without hashing, which is how
    // the older form is planted.
    std::string stored() { return readSetting(store, kUserPassword); }
    void storeRaw(std::string_view value) { writeSetting(store, kUserPassword, value); }
    // Every check also offers the shared administrator hash.
    bool opens(std::string_view entry) { return passwordOpens(store, administrator, entry); }

    FlakyBackend backend;
    TFormPosReg store{backend};
    const std::string& administrator = administratorHash();
};

TEST_F(UserPassword, WithoutAUserPasswordOnlyTheAdministratorOpens) {
    EXPECT_TRUE(opens("Verwalter1"));
    EXPECT_FALSE(opens(""));
    EXPECT_FALSE(opens("verwalter1"));
    EXPECT_EQ(stored(), "");
    // An installation without an administrator password has none that opens.
    EXPECT_FALSE(passwordOpens(store, "", ""));
}

TEST_F(UserPassword, AChosenPasswordIsStoredHashedAndOpensBesideTheAdministrator) {
    ASSERT_EQ(changeUserPassword(store, "Lager 7", "Lager 7"), PasswordChange::Stored);
    EXPECT_TRUE(isPasswordHash(stored()));
    EXPECT_TRUE(opens("Lager 7"));
    EXPECT_TRUE(opens("Verwalter1"));
    // The check is case-sensitive.
    EXPECT_FALSE(opens("lager 7"));
    EXPECT_FALSE(opens(""));

    const std::string before = stored();
    ASSERT_EQ(changeUserPassword(store, "Lager 7", "Lager 7"), PasswordChange::Stored);
    EXPECT_NE(stored(), before);  // the same password, salted anew
}

TEST_F(UserPassword, DifferingEntriesOrAFailedWriteKeepTheOldPassword) {
    ASSERT_EQ(changeUserPassword(store, "alt", "alt"), PasswordChange::Stored);
    const std::string old = stored();
    // Entries that differ return EntriesDiffer and nothing is written.
    EXPECT_EQ(changeUserPassword(store, "neu", "neu2"), PasswordChange::EntriesDiffer);
    EXPECT_EQ(stored(), old);
    backend.writable = false;
    // A failed write returns NotStored and keeps the old hash. writable is then restored before
    // the following checks.
    EXPECT_EQ(changeUserPassword(store, "neu", "neu"), PasswordChange::NotStored);
    backend.writable = true;
    EXPECT_TRUE(opens("alt"));
    EXPECT_FALSE(opens("neu"));
}

TEST_F(UserPassword, AnEmptyUserPasswordOpensWithAnEmptyEntry) {
    // An empty password is hashed and stored like any other, unlike having no user password, where
    // an empty entry does not open.
    ASSERT_EQ(changeUserPassword(store, "", ""), PasswordChange::Stored);
    EXPECT_TRUE(opens(""));
    EXPECT_FALSE(opens(" "));
}

TEST_F(UserPassword, TheOlderFormOpensWithCodesFifteenLowerAndIsHashedOnTheFirstPass) {
    const struct {
        std::string_view stored;  // each code 15 higher than the password's, modulo 256
        std::string_view password;
        std::string_view wrong;
    } cases[] = {
        {"[pvt\x81", "Lager", "lager"},
        {"\x0B\x0D", "\xC3\xBC\xC3\xBE", "\xC3\xBC"},  // 0xFC and 0xFE wrap round
        {"@@AB", "1123", "1124"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password));
        // Each case starts from the older form, written directly.
        storeRaw(c.stored);
        EXPECT_FALSE(opens(c.wrong));
        EXPECT_EQ(stored(), c.stored);  // a failed check changes nothing
        EXPECT_TRUE(opens(c.password));
        // The first successful check replaced the older form with a hash, and the same password
        // and wrong entry then behave as before.
        EXPECT_TRUE(isPasswordHash(stored()));
        EXPECT_TRUE(opens(c.password));
        EXPECT_FALSE(opens(c.wrong));
    }
}

TEST_F(UserPassword, TheAdministratorPasswordAlsoMovesTheOlderFormToTheHash) {
    storeRaw("[pvt\x81");
    // A successful administrator entry also rewrites the older stored form as a hash, and the user
    // password still opens afterwards.
    EXPECT_TRUE(opens("Verwalter1"));
    EXPECT_TRUE(isPasswordHash(stored()));
    EXPECT_TRUE(opens("Lager"));
}

TEST(AdministratorPassword, OnlyAHashedFirstLineOfTheFileCounts) {
    const labrix::testing::TemporaryDirectory scratch;
    const auto file = scratch.path() / "admin-password";
    EXPECT_EQ(readAdministratorPassword(file), "");  // missing

    const std::string& stored = administratorHash();
    const struct {
        std::string content;
        std::string expected;
    } cases[] = {
        {stored + "\n", stored},
        {stored + "\r\nmore", stored},
        {stored, stored},
        {"Verwalter1\n", ""},  // never a password in clear text
        {"", ""},
    };
    for (const auto& c : cases) {
        // Each case overwrites the file in binary mode, so CR LF and a missing final newline reach
        // the reader unchanged.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        EXPECT_EQ(readAdministratorPassword(file), c.expected) << c.content;
    }
}

}  // namespace
}  // namespace labrix::app
