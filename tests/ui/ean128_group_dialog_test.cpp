/*
 * Drives the EAN-128 group dialog through its grid as a user would, and checks what it keeps,
 * which message it shows and what it composes. Each test opens a fresh dialog over a stored
 * content string and reads the pairs back through the grid's pairs(). Messages go to a scripted
 * recorder rather than the screen, so shownTexts() lists what would have appeared. A group is
 * chosen in the combo box that opens in its cell, and only then can the content below it be typed.
 */
#include "ui/ean128_group_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "designer_fixture.h"
#include "objects/object_messages.h"
#include "support/scripted_messages.h"
#include "ui/ean128_group_grid.h"

namespace labrix::ui {
namespace {

// Entries of the group list, matched by their full text; a text not in the list fails the findText
// check in chooseGroup.
const QString kGtin = QStringLiteral("01   EAN Article Number/Shipping Container Code");
const QString kSscc = QStringLiteral("00   Serial Shipping Container Code");
const QString kBatch = QStringLiteral("10   Batch or Lot number");
const QString kKilograms = QStringLiteral("3100  Netwaight. Kilograms");
const QString kPounds = QStringLiteral("3201 Netweight Pounds");

class Ean128GroupDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication(); }

    // Replaces any earlier dialog, so a test's loop can open one per case; the recorder keeps
    // every message until a test clears it.
    GroupGrid& open(const std::string& content, bool typesCheckDigit = false) {
        dialog =
            std::make_unique<Ean128GroupDialog>(content, typesCheckDigit, 102, nullptr, &messages);
        dialog->show();
        return *dialog->findChild<GroupGrid*>();
    }

    QWidget* editorOf(GroupGrid& grid, int row) {
        return grid.indexWidget(grid.model()->index(row, 0));
    }

    // Makes the cell current and opens it, as a click into it does.
    QWidget* openCell(GroupGrid& grid, int row) {
        // Setting the current cell to the row it already has changes nothing, so a current row is
        // opened with edit instead; the editor is then read back, null when none opened.
        if (grid.currentRow() == row)
            grid.edit(grid.model()->index(row, 0));
        else
            grid.setCurrentCell(row, 0);
        return editorOf(grid, row);
    }

    // Chooses a group in the list that opens in its cell.
    void chooseGroup(GroupGrid& grid, int pair, const QString& group) {
        auto* list = qobject_cast<QComboBox*>(openCell(grid, GroupGrid::groupRow(pair)));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->findText(group), 0);
        list->setCurrentIndex(list->findText(group));
    }

    // Types into the content cell of the pair; false when the cell did not open.
    bool typeContent(GroupGrid& grid, int pair, const QString& keys) {
        auto* line = qobject_cast<QLineEdit*>(openCell(grid, GroupGrid::contentRow(pair)));
        if (line == nullptr) return false;
        QTest::keyClick(line, Qt::Key_End);  // an opened cell has its text selected
        QTest::keyClicks(line, keys);
        return true;
    }

    QString content(GroupGrid& grid, int pair) {
        return QString::fromStdString(grid.pairs()[static_cast<std::size_t>(pair)].content);
    }

    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) texts.push_back(shown.text);
        return texts;
    }

    labrix::testing::ScriptedMessages messages;
    std::unique_ptr<Ean128GroupDialog> dialog;
};

TEST_F(Ean128GroupDialogTest, OpensOnTheStoredGroups) {
    // The stored string holds a byte between AB and 12 that the batch content does not keep, and
    // three pairs, so the fourth pair is empty.
    GroupGrid& grid = open(
        "(00)340123450000000017(10)AB\xE6"
        "12(3100)000125");
    const objects::GroupPairs pairs = grid.pairs();
    EXPECT_EQ(pairs[0], (objects::GroupPair{kSscc.toStdString(), "340123450000000017"}));
    EXPECT_EQ(pairs[1], (objects::GroupPair{kBatch.toStdString(), "AB12"}));
    EXPECT_EQ(pairs[2], (objects::GroupPair{kKilograms.toStdString(), "000125"}));
    EXPECT_EQ(pairs[3], objects::GroupPair{});
    // Headers alternate group and content rows, one of each per pair: row 0 heads the first group,
    // row 9 the fifth content.
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), QStringLiteral("Gruppe 1"));
    EXPECT_EQ(grid.verticalHeaderItem(9)->text(), QStringLiteral("Inhalt 5"));
    EXPECT_EQ(grid.item(GroupGrid::groupRow(2), 0)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(grid.item(GroupGrid::groupRow(2), 0)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(grid.currentRow(), 0) << "the first group is current";
}

// Without typesCheckDigit, a content one digit short gets its check digit appended: for
// 0400638133393, weights 3 and 1 from the right sum to 89, so the digit is 1. With typesCheckDigit
// the typed digit is checked, and a wrong one empties the content with one message. Contents that
// are too long are cut: the batch to 20 characters, the kilograms to 6.
TEST_F(Ean128GroupDialogTest, ContentIsCutToItsGroupAndGetsItsCheckDigit) {
    const struct {
        const QString& group;
        bool typesCheckDigit;
        QString typed;
        QString kept;
        bool wrong;
    } cases[] = {
        {kSscc, false, "34012345000000001", "340123450000000017", false},
        {kGtin, false, "0400638133393", "04006381333931", false},
        {kGtin, true, "04006381333931", "04006381333931", false},
        {kGtin, true, "04006381333932", "", true},
        {kBatch, false, "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST", false},
        {kKilograms, false, "1234567", "123456", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        GroupGrid& grid = open("", c.typesCheckDigit);
        chooseGroup(grid, 0, c.group);
        ASSERT_TRUE(typeContent(grid, 0, c.typed));
        EXPECT_EQ(grid.pairs()[0].group, c.group.toStdString());
        EXPECT_EQ(content(grid, 0), c.kept);
        EXPECT_EQ(shownTexts(),
                  c.wrong ? std::vector<std::string>{std::string(objects::kWrongCheckDigit)}
                          : std::vector<std::string>{});
        // The recorder keeps messages across cases, so it is emptied before the next one.
        messages.shown.clear();
    }
}

TEST_F(Ean128GroupDialogTest, DeletingDoesNotBringTheCheckDigitBack) {
    GroupGrid& grid = open("");
    chooseGroup(grid, 0, kGtin);
    ASSERT_TRUE(typeContent(grid, 0, QStringLiteral("0400638133393")));
    auto* line = qobject_cast<QLineEdit*>(editorOf(grid, GroupGrid::contentRow(0)));
    // Removes the appended check digit; the content must stay at the 13 typed digits and not get
    // the digit added again.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), QStringLiteral("0400638133393"));
}

TEST_F(Ean128GroupDialogTest, AContentCellNeedsAKnownGroupAbove) {
    GroupGrid& grid = open("");
    // Pair 0 has no group yet, so its content cell refuses to open and explains why.
    EXPECT_FALSE(typeContent(grid, 0, QStringLiteral("1")));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(objects::kNoGroupChosen)});

    messages.shown.clear();
    // Pounds can be chosen from the list, but it is refused once its content is to be typed.
    chooseGroup(grid, 1, kPounds);
    EXPECT_EQ(grid.pairs()[1].group, kPounds.toStdString());
    EXPECT_FALSE(typeContent(grid, 1, QStringLiteral("1")));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(objects::kGroupNotSupported)});
}

TEST_F(Ean128GroupDialogTest, DeleteInTheGroupListEmptiesTheGroup) {
    GroupGrid& grid = open("(10)AB");
    QWidget* list = openCell(grid, GroupGrid::groupRow(0));
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(grid.pairs()[0].group, "");
    EXPECT_EQ(grid.pairs()[0].content, "AB");
}

TEST_F(Ean128GroupDialogTest, OkComposesTheGroupsInTheirOrder) {
    GroupGrid& grid = open("");
    chooseGroup(grid, 0, kGtin);
    ASSERT_TRUE(typeContent(grid, 0, QStringLiteral("0400638133393")));
    chooseGroup(grid, 2, kBatch);  // a gap between pairs is skipped
    ASSERT_TRUE(typeContent(grid, 2, QStringLiteral("ABC12")));
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The empty pair between the two adds nothing, and the GTIN comes out with its appended check
    // digit.
    EXPECT_EQ(dialog->composed(), "(01)04006381333931(10)ABC12");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Ean128GroupDialogTest, OkKeepsTheDialogOpenOnAPairOfTheWrongLength) {
    // The kilograms group takes six digits, so 12345 is one short; the message names row 2, the
    // second pair, and that pair's content cell becomes current.
    GroupGrid& grid = open("(10)LOT(3100)12345");
    dialog->accept();
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{std::string(objects::kWrongContentLengthInRow) + "2"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(grid.currentRow(), GroupGrid::contentRow(1));

    // The close box checks as OK does, and hands nothing back.
    messages.shown.clear();
    // close() returns false while the check fails, and shows the message once.
    EXPECT_FALSE(dialog->close());
    EXPECT_EQ(messages.shown.size(), 1u);
    ASSERT_TRUE(typeContent(grid, 1, QStringLiteral("6")));
    // Typing 6 makes 123456, so the check passes and the dialog closes; closing is still not OK,
    // so the result is not Accepted and nothing is composed.
    EXPECT_TRUE(dialog->close());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->composed(), "");
}

TEST_F(Ean128GroupDialogTest, OkRefusesLettersWhereTheGroupTakesDigits) {
    // The second pair's GTIN ends in X, so the digits check fails there and makes that content
    // cell current.
    GroupGrid& grid = open("(10)LOT-7(01)0400638133393X");
    dialog->accept();
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(objects::kDigitsOnlyInRow) + "2"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(grid.currentRow(), GroupGrid::contentRow(1));
}

TEST_F(Ean128GroupDialogTest, CancelChecksNothing) {
    // A kilograms content of one digit would fail the length check on OK, so the empty message
    // list shows that reject runs no check.
    open("(3100)1");
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dialog->composed(), "");
}

}  // namespace
}  // namespace labrix::ui
