/*
 * Feeds passwords to the hash-password command on standard input and checks its one-line output
 * with app::passwordMatchesHash, so the test does not depend on the exact hash text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/password_hash.h"
#include "cli_process.h"

namespace labrix::testing {
namespace {

// Only the first line counts: its newline is not part of the password, and input with no line at
// all hashes the empty password.
TEST(HashPasswordCommand, PrintsTheStoredFormOfTheFirstInputLine) {
    const struct {
        std::string input;
        std::string password;
    } cases[] = {
        {"Verwalter1\n", "Verwalter1"},
        {"mit Leerzeichen \xC3\xA4\nzweite Zeile\n", "mit Leerzeichen \xC3\xA4"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const CliResult result = runCli({"hash-password"}, c.input);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Output is the stored form plus one newline, which is stripped before checking.
        ASSERT_TRUE(result.out.ends_with('\n'));
        const std::string stored = result.out.substr(0, result.out.size() - 1);
        EXPECT_TRUE(app::passwordMatchesHash(c.password, stored));
        // A changed password must not match, so the check cannot pass for any input at all.
        EXPECT_FALSE(app::passwordMatchesHash(c.password + "x", stored));
    }
    // An argument beyond the command name makes the command exit 1.
    EXPECT_EQ(runCli({"hash-password", "extra"}, "x\n").exitCode, 1);
}

}  // namespace
}  // namespace labrix::testing
