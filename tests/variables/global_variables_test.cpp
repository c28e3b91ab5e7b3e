/*
 * Checks the store of global variables: each name maps to a file "<name>.VAR" in a given
 * directory. The file holds the raw value bytes. Each fixture test works in a fresh temporary
 * directory. The tests cover which names are allowed, byte-exact storage, reads that stop at a
 * zero byte, refusal of names that would leave the directory, whole-file replacement, listing
 * names, and the read-modify-write call updateGlobalVariable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/temporary_directory.h"
#include "variables/global_variable_name.h"
#include "variables/global_variables.h"

namespace {

using namespace labrix::variables;
namespace fs = std::filesystem;

// Binary mode keeps CR LF and high bytes as they are, so comparisons are byte-exact.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plants files that the API itself would not write, such as one with a zero byte or one outside
// the variable directory.
void PutFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class GlobalVariables : public ::testing::Test {
protected:
    labrix::testing::TemporaryDirectory scratch;
    // Variables live one level down, so a name that escaped would land in scratch.
    fs::path dir = scratch.path() / "Variablen";

    // The directory must exist beforehand, because a write into a missing directory fails.
    void SetUp() override { fs::create_directory(dir); }
};

// Dots are allowed singly but not doubled anywhere. Separators, colons and control characters
// (tab, NUL, DEL, 0x1F) are refused. The empty name passes this check.
TEST(VariableNames, RefusesNamesThatReachOutsideTheDirectory) {
    const struct {
        std::string_view name;
        bool allowed;
    } cases[] = {
        {"Lager", true},      {"Z\xE4hler 2", true}, {"a.b", true},   {"", true},
        {"../Lager", false},  {"..", false},         {"a..b", false}, {"a/b", false},
        {"a\\b", false},      {"C:Lager", false},    {"x:", false},   {"a\tb", false},
        {{"a\0b", 3}, false}, {"a\x7F", false},      {"\x1F", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(isAllowedVariableName(c.name), c.allowed);
    }
}

// Every case writes the same name, so each write must replace the previous file completely. No
// newline is added and CR LF is not translated.
TEST_F(GlobalVariables, FileHoldsTheRawValueAndNothingElse) {
    const struct {
        std::string_view value;
        std::string_view stored;
    } cases[] = {
        {"0017", "0017"},
        {"", ""},
        {"Zeile 1\r\nZeile 2", "Zeile 1\r\nZeile 2"},
        {"\x80 5,00 f\xFCr M\xFCller", "\x80 5,00 f\xFCr M\xFCller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value));
        ASSERT_TRUE(writeGlobalVariable(dir, "Wert", c.value));
        EXPECT_EQ(FileBytes(dir / "Wert.VAR"), c.stored);
        EXPECT_EQ(readGlobalVariable(dir, "Wert"), c.value);
    }
}

// The two readers differ on a missing file: readGlobalVariable gives the text "Fehler", while
// readVariableFile gives nullopt. This lets callers tell a missing file from a stored "Fehler".
TEST_F(GlobalVariables, ReadingEndsAtTheFirstZeroByteAndAMissingFileIsAnError) {
    PutFile(dir / "Null.VAR", std::string("12") + '\0' + "34");
    EXPECT_EQ(readGlobalVariable(dir, "Null"), "12");
    EXPECT_EQ(readGlobalVariable(dir, "Fehlt"), "Fehler");
    EXPECT_EQ(readVariableFile(dir, "Fehlt"), std::nullopt);
    EXPECT_EQ(readVariableFile(dir, "Null"), "12");
    // A name in code page 1252 is a UTF-8 file name.
    PutFile(dir / "Z\xC3\xA4hler.VAR", "7");
    EXPECT_EQ(readGlobalVariable(dir, "Z\xE4hler"), "7");
}

// A file one level up stands in the way of "../Geheim". It must stay unread and unchanged, and no
// new file may appear there.
TEST_F(GlobalVariables, RefusedNamesNeitherReadNorWriteOutsideTheDirectory) {
    PutFile(scratch.path() / "Geheim.VAR", "secret");
    EXPECT_EQ(readGlobalVariable(dir, "../Geheim"), "Fehler");
    EXPECT_FALSE(writeGlobalVariable(dir, "../Geheim", "overwritten"));
    EXPECT_EQ(FileBytes(scratch.path() / "Geheim.VAR"), "secret");
    EXPECT_FALSE(writeGlobalVariable(dir, "../Neu", "x"));
    EXPECT_FALSE(fs::exists(scratch.path() / "Neu.VAR"));
    EXPECT_EQ(globalVariablePath(dir, "C:Neu"), std::nullopt);
}

// The longer value is written first, so leftover tail bytes would show. Apart from the value file,
// only the lock file may remain in the directory.
TEST_F(GlobalVariables, AWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(writeGlobalVariable(dir, "Lager", "a much longer old value"));
    ASSERT_TRUE(writeGlobalVariable(dir, "Lager", "kurz"));
    EXPECT_EQ(FileBytes(dir / "Lager.VAR"), "kurz");
    EXPECT_EQ(globalVariableNames(dir), std::vector<std::string>{"Lager"});
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Lager.VAR" || name == ".labrix-variables.lock") << name;
    }
    // A missing directory makes the write fail instead of being created.
    EXPECT_FALSE(writeGlobalVariable(dir / "fehlt", "Lager", "x"));
}

// Only regular files ending in upper-case ".VAR" are listed. Lower case, other extensions,
// directories, undecodable bytes and names that fail the name check are left out. UTF-8 file names
// come back in code page 1252.
TEST_F(GlobalVariables, NamesAreTheFilesEndingInVar) {
    for (const char* file : {"Lager.VAR", "Z\xC3\xA4hler.VAR", "doppelt.VAR.VAR", "doppelt.VAR",
                             "klein.var", "notiz.txt", "\xFF\xFE.VAR", "a..b.VAR"}) {
        PutFile(dir / file, "1");
    }
    fs::create_directory(dir / "Ordner.VAR");
    EXPECT_EQ(globalVariableNames(dir),
              (std::vector<std::string>{"Lager", "Z\xE4hler", "doppelt"}));
    // A missing directory yields an empty list, not an error.
    EXPECT_TRUE(globalVariableNames(scratch.path() / "fehlt").empty());
}

// The callback receives the current value. A returned string is written, and nullopt leaves the
// file as it was. The call returns the value it read.
TEST_F(GlobalVariables, UpdateHandsTheValueReadToTheChangeAndWritesOnlyAChange) {
    ASSERT_TRUE(writeGlobalVariable(dir, "Zaehler", "0017"));
    std::string seen;
    const std::string read = updateGlobalVariable(dir, "Zaehler", [&](const std::string& value) {
        seen = value;
        return std::optional<std::string>("0018");
    });
    EXPECT_EQ(read, "0017");
    EXPECT_EQ(seen, "0017");
    EXPECT_EQ(readGlobalVariable(dir, "Zaehler"), "0018");

    updateGlobalVariable(dir, "Zaehler",
                         [](const std::string&) { return std::optional<std::string>(); });
    EXPECT_EQ(readGlobalVariable(dir, "Zaehler"), "0018");

    // A missing variable returns "Fehler", and the callback's result is not written, so no file
    // appears.
    EXPECT_EQ(updateGlobalVariable(dir, "Fehlt", [](const std::string& value) { return value; }),
              "Fehler");
    EXPECT_FALSE(fs::exists(dir / "Fehlt.VAR"));
}

}  // namespace
