/*
 * Tests the plain rules behind the print dialog, with no printer involved. They turn a choice into
 * an answer, settle and initialise a choice for a sheet, step a number within limits and number
 * the label positions. Each call takes a request built by sheetOf and returns a value to compare.
 */
#include "print/print_dialog_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "print_doubles.h"

namespace labrix::print {
namespace {

// Only the columns and rows are set, and every other request field keeps its default.
PrintDialogRequest sheetOf(std::int32_t columns, std::int32_t rows) {
    PrintDialogRequest request;
    request.columns = columns;
    request.rows = rows;
    return request;
}

// Holds the sheet size, the choice as the dialog holds it, and the answer expected from answerOf.
struct AnswerCase {
    const char* name;
    std::int32_t columns;
    std::int32_t rows;
    PrintDialogChoice choice;
    PrintDialogAnswer answer;
};

class DialogAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(DialogAnswer, CountsLabelsAndKeepsWhatIsNoNumberAsTyped) {
    const AnswerCase& c = GetParam();
    const PrintDialogAnswer answer = answerOf(sheetOf(c.columns, c.rows), c.choice);
    EXPECT_EQ(answer.quantity, c.answer.quantity);
    EXPECT_EQ(answer.startLabel, c.answer.startLabel);
    EXPECT_EQ(answer.turn, c.answer.turn);
}

// With sheets chosen, the quantity counts sheets. 2 sheets of 3 x 8 give 2 x 24 = 48 labels, and
// 2000000000 sheets of 20 x 30 give 1200000000000, kept as text. Quantities that are no number, or
// that are not sheets, pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAnswer,
    ::testing::Values(
        AnswerCase{"SingleLabels", 3, 8, {"5", false, "7", 2}, {"5", "7", 2}},
        AnswerCase{"TwoSheetsOf3x8Are48Labels", 3, 8, {"2", true, "1", 0}, {"48", "1", 0}},
        AnswerCase{"BeyondTheUpDownAsTyped", 3, 8, {"20000", false, "300", 3}, {"20000", "300", 3}},
        AnswerCase{"SheetsThatAreNoNumber", 3, 8, {"zwei", true, "1", 0}, {"zwei", "1", 0}},
        // Beyond 32 bits the caller's conversion says the number is none.
        AnswerCase{
            "SheetsBeyond32Bits", 20, 30, {"2000000000", true, "1", 1}, {"1200000000000", "1", 1}}),
    testing::CaseName<AnswerCase>);

// On a 1 x 1 sheet, settling drops the sheet choice and resets the start label to "1", while the
// quantity "3" and turn 1 stay.
TEST(DialogChoice, OnASheetOfOneLabelOnlySingleLabelsFromTheFirst) {
    const PrintDialogRequest single = sheetOf(1, 1);
    EXPECT_FALSE(hasLabelPositions(single));
    EXPECT_FALSE(startLabelChoosable(single, false));
    const PrintDialogChoice settled = settledChoice(single, {"3", true, "5", 1});
    EXPECT_FALSE(settled.sheets);
    EXPECT_EQ(settled.startLabel, "1");
    EXPECT_EQ(settled.quantity, "3");
    EXPECT_EQ(settled.turn, 1);
}

// With sheets chosen, the start label cannot be chosen and settles to "1". With single labels the
// typed "5" is kept.
TEST(DialogChoice, WholeSheetsStartAtTheFirstLabel) {
    const PrintDialogRequest sheet = sheetOf(1, 8);  // one column is a sheet too
    EXPECT_TRUE(hasLabelPositions(sheet));
    EXPECT_TRUE(startLabelChoosable(sheet, false));
    EXPECT_FALSE(startLabelChoosable(sheet, true));
    EXPECT_EQ(settledChoice(sheet, {"1", true, "5", 0}).startLabel, "1");
    EXPECT_EQ(settledChoice(sheet, {"1", false, "5", 0}).startLabel, "5");
}

// The initial choice shows the request's quantity 12 as text, as single labels from the first
// position and unturned.
TEST(DialogChoice, StartsWithTheRequestedQuantity) {
    PrintDialogRequest request = sheetOf(3, 8);
    request.quantity = 12;
    const PrintDialogChoice choice = initialChoice(request);
    EXPECT_EQ(choice.quantity, "12");
    EXPECT_FALSE(choice.sheets);
    EXPECT_EQ(choice.startLabel, "1");
    EXPECT_EQ(choice.turn, 0);
}

struct StepCase {
    const char* name;
    const char* text;
    std::int32_t steps;
    const char* stepped;
};

class UpDown : public ::testing::TestWithParam<StepCase> {};

// The cases imply limits of 1 to 10000: "abc" counts as the lowest and steps up to "2", and
// "20000" stepped down lands at 10000.
TEST_P(UpDown, StepsWithinTheLimits) {
    const StepCase& c = GetParam();
    EXPECT_EQ(steppedNumber(c.text, c.steps, kLowestQuantity, kHighestQuantity), c.stepped);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpDown,
                         ::testing::Values(StepCase{"Up", "1", 1, "2"},
                                           StepCase{"NotBelowTheLowest", "1", -1, "1"},
                                           StepCase{"NotAboveTheHighest", "10000", 1, "10000"},
                                           StepCase{"TypedBeyondComesBack", "20000", -1, "10000"},
                                           StepCase{"NoNumberStartsAtTheLowest", "abc", 1, "2"},
                                           StepCase{"PageStep", "5", 10, "15"}),
                         testing::CaseName<StepCase>);

// labelPosition(rows, column, row) numbers the labels column by column, so column 2, row 7 on 8
// rows gives 2 x 8 + 7 + 1 = 24.
TEST(LabelPosition, FillsTheFirstColumnTopDownThenTheNext) {
    EXPECT_EQ(labelPosition(8, 0, 0), 1);
    EXPECT_EQ(labelPosition(8, 0, 4), 5);
    EXPECT_EQ(labelPosition(8, 1, 0), 9);
    EXPECT_EQ(labelPosition(8, 2, 7), 24);
}

}  // namespace
}  // namespace labrix::print
