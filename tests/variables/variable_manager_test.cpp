/*
 * Checks loading and saving named variables through a message layer. ScriptedMessages records each
 * message shown and answers questions from a queue that it is given. loadManagedVariable returns
 * the value, or nullopt after an error message when the file is missing. saveManagedVariable
 * returns a ManagedSave outcome. It asks before replacing an existing variable and shows an error
 * when the save fails.
 */
#include "variables/variable_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/scripted_messages.h"
#include "support/temporary_directory.h"
#include "variables/global_variables.h"

namespace labrix::variables {
namespace {

namespace fs = std::filesystem;
using base::Answer;
using base::Buttons;
using base::MessageKind;
using labrix::testing::ScriptedMessages;

// The literal is split because "\xFC" followed directly by "b" would be read as one longer hex
// escape.
constexpr std::string_view kOverwrite =
    "Format \xFC"
    "berschreiben?";
constexpr std::string_view kCannotSave = "Speichern nicht m\xF6glich!";

// The variables sit directly in the scratch directory, so its parent lies outside it.
class VariableManager : public ::testing::Test {
protected:
    labrix::testing::TemporaryDirectory scratch;
    fs::path dir = scratch.path();
};

// An empty name gives nullopt without any message. A missing name gives one error with an Ok
// button, and the message names the file with its .VAR suffix.
TEST_F(VariableManager, LoadsTheChosenVariableOrTellsThatItIsMissing) {
    ASSERT_TRUE(writeGlobalVariable(dir, "Lager", "A1\r\nB2"));
    ScriptedMessages messages;
    EXPECT_EQ(loadManagedVariable(dir, "Lager", messages), "A1\r\nB2");
    EXPECT_EQ(loadManagedVariable(dir, "", messages), std::nullopt);
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(loadManagedVariable(dir, "Fehlt", messages), std::nullopt);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[0].text, "Fehlt.VAR Variable nicht vorhanden!");
    EXPECT_EQ(messages.shown[0].buttons, Buttons::Ok);
}

// Each case first resets Lager to "alt", so a replacement made in one case does not carry into the
// next. The answer queue holds only the answer that case's question needs.
TEST_F(VariableManager, SavingFollowsTheNameAndTheAnswer) {
    ASSERT_TRUE(writeGlobalVariable(dir, "Lager", "alt"));
    const struct {
        const char* title;
        std::string name;
        std::deque<Answer> answers;
        ManagedSave outcome;
        std::vector<std::string_view> messages;
        std::string lagerAfter;
    } cases[] = {
        {"empty name", "", {}, ManagedSave::NoName, {}, "alt"},
        {"new name", "Neu", {}, ManagedSave::Created, {}, "alt"},
        {"existing, kept", "Lager", {Answer::No}, ManagedSave::Declined, {kOverwrite}, "alt"},
        {"existing, replaced", "Lager", {Answer::Yes}, ManagedSave::Replaced, {kOverwrite}, "neu"},
        {"path in the name", "../Lager", {}, ManagedSave::Failed, {kCannotSave}, "alt"},
        {"character no file name holds", "La?er", {}, ManagedSave::Failed, {kCannotSave}, "alt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(writeGlobalVariable(dir, "Lager", "alt"));
        ScriptedMessages messages(c.answers);
        EXPECT_EQ(saveManagedVariable(dir, c.name, "neu", messages), c.outcome);
        std::vector<std::string_view> shown;
        for (const auto& message : messages.shown) shown.push_back(message.text);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(readGlobalVariable(dir, "Lager"), c.lagerAfter);
    }
    // The "new name" case created Neu, which the loop never reads, so it is checked here.
    EXPECT_EQ(readGlobalVariable(dir, "Neu"), "neu");
    EXPECT_FALSE(fs::exists(dir.parent_path() / "Lager.VAR"));
}

// The No answer is used up by the first save. The failed save into a missing directory asks
// nothing and only shows the error, which makes two messages in all.
TEST_F(VariableManager, AQuestionIsAWarningAndAFailureAnError) {
    ASSERT_TRUE(writeGlobalVariable(dir, "Lager", "alt"));
    ScriptedMessages messages({Answer::No});
    saveManagedVariable(dir, "Lager", "", messages);
    saveManagedVariable(dir / "fehlt", "Neu", "", messages);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[1].text, kCannotSave);
    EXPECT_EQ(messages.shown[1].buttons, Buttons::Ok);
}

// An empty value still counts as created, leaving a zero-byte file that reads back as empty
// instead of "Fehler".
TEST_F(VariableManager, AnEmptyValueMakesAnEmptyFileThatReadsEmpty) {
    ScriptedMessages messages;
    ASSERT_EQ(saveManagedVariable(dir, "Leer", "", messages), ManagedSave::Created);
    EXPECT_EQ(fs::file_size(dir / "Leer.VAR"), 0u);
    EXPECT_EQ(readGlobalVariable(dir, "Leer"), "");
}

}  // namespace
}  // namespace labrix::variables
