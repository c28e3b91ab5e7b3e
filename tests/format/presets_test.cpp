/*
 * Tests storing sheet-format presets as ".FRM" files, each holding the raw bytes of a SheetFormat,
 * in a given directory. Saving asks before overwriting and reports failed writes; loading accepts
 * the current size and an older 656-byte layout; removal asks first. The fixture gives each test
 * its own temporary directory and a ScriptedMessages sink that records every shown message and
 * answers questions from its script. acceptFormatDialog is checked to store the edited format as
 * the "Standard" preset.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "base/file_io.h"
#include "format/fixed_text.h"
#include "format/presets.h"
#include "support/file_size_limit.h"
#include "support/scripted_messages.h"

namespace labrix::format {
namespace {

// Doubles of the packed record are compared as copies (+field): gtest binds its arguments to
// references, which a misaligned double must not have.

namespace fs = std::filesystem;
using base::Answer;
using base::MessageKind;
using testing::ScriptedMessages;

const std::string kCannotSave = "Speichern nicht m\xF6glich!";

class Presets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps directories of concurrently running test processes apart, and the
        // counter keeps the tests within one process apart.
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() /
              ("labrix-presets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeFile(const std::string& fileName, std::string_view bytes) {
        std::ofstream(dir / fileName, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Tests call this only for files they have just written.
    std::string fileBytes(const std::string& fileName) { return *base::readWholeFile(dir / fileName); }

    static SheetFormat sample(double labelWidth) {
        SheetFormat f;
        f.EtikettBreite = labelWidth;
        setFixedText(f.Anmerkungen, "f\xFCr das Lager");
        return f;
    }
    static std::string bytesOf(const SheetFormat& f) {
        // This is the record's bytes as they lie in memory, for comparing with a file that must
        // hold the format unchanged.
        return {reinterpret_cast<const char*>(&f), sizeof(f)};
    }

    fs::path dir;
    ScriptedMessages messages;
};

TEST_F(Presets, ListHasTheSortedNamesBeforeTheFirstExtension) {
    // Expected: names up to their first dot, so "b.FRM.FRM" lists as "b". "old.frm" counts despite
    // its lower-case extension. "notes.txt", "x.FRM.bak" and the directory "folder.FRM" are left
    // out.
    for (const char* file : {"zebra.FRM", "Avery.FRM", "b.FRM.FRM", "old.frm", "notes.txt", "x.FRM.bak"}) {
        writeFile(file, "");
    }
    fs::create_directory(dir / "folder.FRM");
    EXPECT_EQ(listPresets(dir), (std::vector<std::string>{"Avery", "b", "old", "zebra"}));
    // A directory that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(listPresets(dir / "missing").empty());
}

TEST_F(Presets, SavedPresetLoadsBackWithNameAndStoredLimits) {
    // The file holds exactly one record. Loading it back sets FormatName to the preset name and
    // yields the limits 99999 and 999, with no message shown.
    ASSERT_TRUE(savePreset(dir, "Herma 4464", sample(48.5), messages));
    EXPECT_EQ(fileBytes("Herma 4464.FRM").size(), sizeof(SheetFormat));
    EXPECT_EQ(listPresets(dir), std::vector<std::string>{"Herma 4464"});
    const auto loaded = loadPreset(dir, "Herma 4464", messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(+loaded->EtikettBreite, 48.5);
    EXPECT_EQ(+loaded->EtikettBreiteMax, 99999.0);
    EXPECT_EQ(+loaded->AnzahlEtikettenUeberMax, 999.0);
    EXPECT_EQ(fixedText(loaded->FormatName), "Herma 4464");
    EXPECT_EQ(fixedText(loaded->Anmerkungen), "f\xFCr das Lager");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Presets, NameWithUmlautsIsAUtf8FileName) {
    // The name is passed in the program's single-byte text. The file on disk carries the UTF-8
    // spelling, and listing converts it back to the original bytes.
    ASSERT_TRUE(savePreset(dir, "K\xE4se", sample(40.0), messages));
    EXPECT_TRUE(fs::exists(dir / "Käse.FRM"));
    EXPECT_EQ(listPresets(dir), std::vector<std::string>{"K\xE4se"});
}

TEST_F(Presets, OverwriteIsAskedAndNoKeepsTheFile) {
    ASSERT_TRUE(savePreset(dir, "A", sample(40.0), messages));
    const std::string before = fileBytes("A.FRM");
    // The scripted answers are given in order to the questions shown; "No" makes savePreset return
    // false and leaves the file byte for byte as before.
    ScriptedMessages answerNo({Answer::No});
    EXPECT_FALSE(savePreset(dir, "A", sample(60.0), answerNo));
    ASSERT_EQ(answerNo.shown.size(), 1u);
    EXPECT_EQ(answerNo.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(answerNo.shown[0].text, "Format \xFC" "berschreiben?");
    EXPECT_EQ(answerNo.shown[0].buttons, base::Buttons::YesNo);
    EXPECT_EQ(fileBytes("A.FRM"), before);

    ScriptedMessages answerYes({Answer::Yes});
    EXPECT_TRUE(savePreset(dir, "A", sample(60.0), answerYes));
    EXPECT_EQ(+loadPreset(dir, "A", messages)->EtikettBreite, 60.0);
}

TEST_F(Presets, FailedWriteReportsAndKeepsTheOldPreset) {
    ASSERT_TRUE(savePreset(dir, "A", sample(40.0), messages));
    const std::string before = fileBytes("A.FRM");
    bool written = true;
    {
        // While in scope, the limit caps written files at 100 bytes, fewer than one record, so the
        // save fails. The scope ends before the old file is read back, and that file must still be
        // intact and listed alone.
        const testing::FileSizeLimit fullDisk(100);
        written = savePreset(dir, "A", sample(60.0), messages);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(messages.shown.back().text, kCannotSave);
    EXPECT_EQ(fileBytes("A.FRM"), before);
    EXPECT_EQ(listPresets(dir), std::vector<std::string>{"A"});
}

TEST_F(Presets, EmptyNameDoesNothingAndPathsAreRefused) {
    EXPECT_FALSE(savePreset(dir, "", sample(40.0), messages));
    EXPECT_TRUE(messages.shown.empty());
    // Names with a slash, a backslash or ".." are refused for saving, which reports the save
    // message, and for loading. Nothing appears inside or beside the directory.
    for (const char* name : {"../outside", "sub/inner", "back\\slash"}) {
        EXPECT_FALSE(savePreset(dir, name, sample(40.0), messages)) << name;
        EXPECT_EQ(messages.shown.back().text, kCannotSave);
        EXPECT_FALSE(loadPreset(dir, name, messages)) << name;
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.FRM"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Presets, MissingAndWrongSizedPresetsAreReported) {
    // 100 bytes match no stored record size, so the load reports a wrong data format. A missing
    // preset's message names its file.
    writeFile("kurz.FRM", std::string(100, '\0'));
    const struct {
        const char* name;
        std::string message;
    } cases[] = {
        {"fehlt", "fehlt.FRM Format nicht vorhanden!"},
        {"kurz", "Falsches Datenformat!"},
    };
    for (const auto& c : cases) {
        ScriptedMessages shown;
        EXPECT_FALSE(loadPreset(dir, c.name, shown));
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(shown.shown[0].text, c.message);
    }
}

TEST_F(Presets, OldPresetWithShortPrinterNamesLoadsWithTheSameNames) {
    // In the old 656-byte layout the label width is a float at offset 0. Device, driver and port
    // are 40-byte text fields at 530, 570 and 610, and each carries over unchanged into the
    // current record.
    std::string bytes(656, '\0');
    const float width = 70.0f;
    std::memcpy(bytes.data(), &width, sizeof(width));
    const std::string device(39, 'P');  // fills the 40-byte field of the old layout
    std::memcpy(bytes.data() + 530, device.data(), device.size());
    std::memcpy(bytes.data() + 570, "Treiber", 7);
    std::memcpy(bytes.data() + 610, "COM1:", 5);
    writeFile("alt.frm", bytes);
    const auto loaded = loadPreset(dir, "alt", messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(+loaded->EtikettBreite, 70.0);
    EXPECT_EQ(fixedText(loaded->DruckerName), device);
    EXPECT_EQ(fixedText(loaded->DruckerTreiber), "Treiber");
    EXPECT_EQ(fixedText(loaded->DruckerPort), "COM1:");
}

TEST_F(Presets, RemoveAsksAndDeletesOnlyOnYes) {
    ASSERT_TRUE(savePreset(dir, "weg", sample(40.0), messages));
    ScriptedMessages answerNo({Answer::No});
    EXPECT_FALSE(removePreset(dir, "weg", answerNo));
    ASSERT_EQ(answerNo.shown.size(), 1u);
    EXPECT_EQ(answerNo.shown[0].text, "Format l\xF6schen?");
    EXPECT_EQ(answerNo.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(presetExists(dir, "weg"));

    ScriptedMessages answerYes({Answer::Yes});
    EXPECT_TRUE(removePreset(dir, "weg", answerYes));
    EXPECT_TRUE(listPresets(dir).empty());

    ScriptedMessages untouched;
    // Once the preset is gone, removing it again or removing an empty name returns false without
    // asking anything.
    EXPECT_FALSE(removePreset(dir, "weg", untouched));
    EXPECT_FALSE(removePreset(dir, "", untouched));
    EXPECT_TRUE(untouched.shown.empty());
}

TEST_F(Presets, AcceptingTheDialogStoresStandardWithoutAsking) {
    ASSERT_TRUE(savePreset(dir, "Standard", sample(40.0), messages));
    SheetFormat edited = sample(55.0);
    setFixedText(edited.FormatName, "Herma");
    ScriptedMessages accepting;
    // acceptFormatDialog overwrites the existing "Standard" preset without a question and renames
    // the edited format to it. The returned record carries the limits, and the file holds exactly
    // those bytes.
    const SheetFormat taken = acceptFormatDialog(dir, edited, accepting);
    EXPECT_TRUE(accepting.shown.empty());
    EXPECT_EQ(fixedText(taken.FormatName), "Standard");
    EXPECT_EQ(+taken.EtikettHoeheMax, 99999.0);
    EXPECT_EQ(+taken.AnzahlEtikettenNebenMax, 999.0);
    EXPECT_EQ(fileBytes("Standard.FRM"), bytesOf(taken));
    EXPECT_EQ(listPresets(dir), std::vector<std::string>{"Standard"});
}

}  // namespace
}  // namespace labrix::format
