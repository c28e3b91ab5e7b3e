/*
 * Saves labels to a temporary directory with saveLabel and loads them back with loadLabel. It also
 * checks how labelFileTarget adds the ".etk" suffix and what a failed save leaves behind: the old
 * file, the document's name and one error message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "base/file_io.h"
#include "label_file_test_support.h"
#include "support/file_size_limit.h"

namespace labrix::document {
namespace {

namespace fs = std::filesystem;
using testing::LoadEnvironment;

// Compared byte for byte with the text of the shown message.
constexpr std::string_view kSaveFailed = "Speichern nicht m\xF6glich!";

class LabelFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("labrix-label-file-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    testing::ScriptedMessages messages;
};

// The suffix test is case-insensitive and looks only at the end of the last path component.
// "/l/etk" has no dot and so gains the suffix, and a directory named ".etk" does not count.
TEST(LabelFileTarget, AppendsTheSuffixUnlessTheNameEndsInItInAnyCase) {
    const struct {
        const char* given;
        const char* target;
    } cases[] = {
        {"/l/Preis", "/l/Preis.etk"},     {"/l/Preis.ETK", "/l/Preis.ETK"}, {"/l/Preis.eTk", "/l/Preis.eTk"},
        {"/l/Preis.txt", "/l/Preis.txt.etk"}, {"/l/etk", "/l/etk.etk"},      {"/l.etk/x", "/l.etk/x.etk"},
    };
    for (const auto& c : cases) EXPECT_EQ(labelFileTarget(c.given), fs::path(c.target)) << c.given;
}

TEST_F(LabelFileOnDisk, SavedLabelLoadsAndResavesToTheSameFile) {
    LabelDocument label = testing::sampleLabel();
    // Saving under a name without the suffix writes "Preis.etk" and stores that full path in the
    // document.
    ASSERT_TRUE(saveLabel(label, dir / "Preis", messages));
    EXPECT_EQ(label.fileName, (dir / "Preis.etk").string());

    LoadEnvironment environment;
    LabelDocument loaded;
    ASSERT_TRUE(loadLabel(loaded, dir / "Preis.etk", environment.context()));
    EXPECT_EQ(loaded.fileName, (dir / "Preis.etk").string());
    // A name that already ends in ".ETK" is kept as given, and the copy must match the first file
    // byte for byte.
    ASSERT_TRUE(saveLabel(loaded, dir / "Kopie.ETK", messages));
    EXPECT_EQ(base::readWholeFile(dir / "Kopie.ETK"), base::readWholeFile(dir / "Preis.etk"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LabelFileOnDisk, MissingFileFailsWithoutAMessage) {
    LoadEnvironment environment;
    LabelDocument loaded;
    EXPECT_FALSE(loadLabel(loaded, dir / "fehlt.etk", environment.context()));
    EXPECT_TRUE(environment.messages.shown.empty());
}

TEST_F(LabelFileOnDisk, FailedSaveKeepsTheOldFileAndTheDocumentName) {
    LabelDocument label = testing::sampleLabel();
    const fs::path target = dir / "Preis.etk";
    // An existing file with known contents, to show that a failed save does not touch it.
    ASSERT_TRUE(base::writeFileAtomically(target, "old"));
    label.fileName = "NONAME1";

    bool written = true;
    {
        // Caps the size of files written during this scope at 100 bytes, well below the sample's
        // size, and lifts the cap before the checks below.
        const testing::FileSizeLimit fullDisk(100);
        written = saveLabel(label, target, messages);
    }

    EXPECT_FALSE(written);
    // The old contents survive, and the document keeps its earlier name.
    EXPECT_EQ(base::readWholeFile(target), "old");
    EXPECT_EQ(label.fileName, "NONAME1");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kSaveFailed);
    EXPECT_EQ(messages.shown[0].kind, base::MessageKind::Error);

    // A target in a directory that does not exist also fails and shows a second message.
    EXPECT_FALSE(saveLabel(label, dir / "fehlt" / "Preis.etk", messages));
    EXPECT_EQ(messages.shown.size(), 2u);
}

}  // namespace
}  // namespace labrix::document
