/*
 * Checks the base helpers: code-page 1252 conversion in both directions, ByteReader's refusal to
 * read past its end, writeFileAtomically with readWholeFile, and AtomicFileBatch. The AtomicWrite
 * fixture gives each test a fresh directory and removes it afterwards. Its checks count the
 * directory's entries to show that no temporary file is left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "base/byte_io.h"
#include "base/cp1252.h"
#include "base/file_io.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;
using namespace labrix::base;

TEST(Cp1252, GermanLettersAndEuroRoundTrip) {
    const std::string cp = "\xE4\xF6\xFC\xDF \x80 \xC4\x96";
    const std::string utf8 = cp1252ToUtf8(cp);
    EXPECT_EQ(utf8, "äöüß € Ä–");
    EXPECT_EQ(utf8ToCp1252(utf8), cp);
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("a\xE2\x82"), "a??");      // cut-off sequence
    EXPECT_EQ(utf8ToCp1252("\xE6\x97\xA5x"), "?x");   // CJK is not in the code page
    // A byte with no character of its own round-trips as the C1 control with the same value.
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xC2\x81");      // undefined byte kept as C1 control
    EXPECT_EQ(utf8ToCp1252("\xC2\x81"), "\x81");
}

TEST(ByteReader, RefusesToReadPastTheEnd) {
    // The first four bytes give 1, so readI32 reads little-endian. The second read needs four
    // bytes while only one is left.
    ByteReader reader(std::string_view("\x01\x00\x00\x00\x02", 5));
    EXPECT_EQ(reader.readI32(), 1);
    EXPECT_THROW(reader.readI32(), TruncatedInput);
    EXPECT_EQ(reader.remaining(), 1u);  // a failed read consumes nothing
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // The name carries the process id, so test processes running side by side do not share a
        // directory. Within one process, TearDown removes it before the next test's SetUp makes it
        // again.
        dir = fs::temp_directory_path() / ("labrix-base-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    const fs::path target = dir / "a.etk";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    ASSERT_TRUE(writeFileAtomically(target, "new"));
    EXPECT_EQ(readWholeFile(target), "new");
    // A single entry means only the target is there, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicWrite, FailureKeepsTheOldFile) {
    const fs::path target = dir / "a.etk";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    bool written = true;
    {
        // The limit is scoped to this block, so it is lifted before the checks below read the file
        // back.
        const labrix::testing::FileSizeLimit fullDisk(4);
        written = writeFileAtomically(target, "a much longer new content");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readWholeFile(target), "old");
    // The old content survives the failed write, and the temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicWrite, MissingDirectoryFails) {
    // writeFileAtomically does not create the missing parent directory.
    EXPECT_FALSE(writeFileAtomically(dir / "no" / "a.etk", "x"));
    EXPECT_FALSE(readWholeFile(dir / "no" / "a.etk").has_value());
}

// A batch shows nothing before its commit, then every file at once (a new name and one it
// replaces alike); a file that cannot be named is told and the others still are.
TEST_F(AtomicWrite, ABatchShowsItsFilesOnlyAtItsCommit) {
    ASSERT_TRUE(writeFileAtomically(dir / "b.png", "old"));
    fs::create_directory(dir / "c.png");  // a directory cannot be replaced by a file
    AtomicFileBatch batch;
    for (const char* name : {"a.png", "b.png", "c.png"})
        EXPECT_FALSE(batch.add(dir / name, std::string("new ") + name));
    EXPECT_EQ(batch.waiting(), 3u);
    EXPECT_FALSE(fs::exists(dir / "a.png"));
    EXPECT_EQ(readWholeFile(dir / "b.png"), "old");

    const std::vector<AtomicFileBatch::Failure> failures = batch.commit();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].target, dir / "c.png");
    EXPECT_EQ(batch.waiting(), 0u);
    EXPECT_EQ(readWholeFile(dir / "a.png"), "new a.png");
    EXPECT_EQ(readWholeFile(dir / "b.png"), "new b.png");
    // The three entries are a.png, b.png and the directory c.png, so no temporary file remains
    // after the refused one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}
