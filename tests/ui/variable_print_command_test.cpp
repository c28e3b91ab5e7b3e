#include <QDir>
#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <fstream>

#include "designer_fixture.h"
#include "document/label_file.h"
#include "evaluation/evaluation_doubles.h"
#include "format/fixed_text.h"
#include "ui/variable_entry_form.h"
#include "variables/source_kind.h"

namespace labrix::ui::testing {
namespace {

namespace fs = std::filesystem;

// The designer with a home of its own: the built-in PDF printer writes into its "PDF" folder.
class VariablePrintCommand : public DesignerTest {
protected:
    void SetUp() override {
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        DesignerTest::SetUp();
    }
    void TearDown() override {
        DesignerTest::TearDown();
        qputenv("HOME", oldHome_);
    }

    // A label on a sheet of three labels down, printed by the built-in PDF printer, with a
    // duplicated text asking for its value under the caption, and a duplicated counter.
    static fs::path writeLabel(const fs::path& file, const std::string& caption,
                               std::vector<std::string> group) {
        labrix::testing::TestLabel label;
        format::SheetFormat& sheet = label.document.sheetFormat;
        sheet.AnzahlEtikettenNeben = 1;
        sheet.AnzahlEtikettenUeber = 3;
        sheet.EtikettBreite = 60.0;
        sheet.EtikettHoehe = 20.0;
        sheet.SeitenBreite = 80.0;
        sheet.SeitenHoehe = 80.0;
        format::setFixedText(sheet.DruckerName, "Labrix PDF");
        document::TextObject& asked = label.addText("alt", variables::kSourceUser);
        asked.strings.Bezeichnung = caption;
        asked.layout.Duplizieren = 255;
        asked.layout.XPos = asked.layout.YPos = 5.0;
        document::TextObject& counter = label.addText("0001", variables::kSourceCounter);
        counter.layout.AendernAlle = 1;
        counter.layout.Schritt = 1;
        counter.layout.Duplizieren = 255;
        counter.layout.XPos = 30.0;
        counter.layout.YPos = 5.0;
        label.document.labelGroup = std::move(group);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << document::labelFileBytes(label.document);
        return file;
    }

    // Types the next value into an entry form and confirms it; any other dialog (the print
    // dialog of the label itself, once there is one) is cancelled, a message box counted.
    DialogAnswers::Answer typeIntoForm() {
        return [this](QWidget& dialog) {
            auto* form = qobject_cast<VariableEntryForm*>(&dialog);
            if (form == nullptr) {
                messageBoxes += qobject_cast<QMessageBox*>(&dialog) != nullptr;
                return dismiss(dialog);
            }
            if (typed.isEmpty()) {
                ADD_FAILURE() << "one entry form too many";
                return dismiss(dialog);
            }
            form->valueField(0)->setText(QString());
            QTest::keyClicks(form->valueField(0), typed.takeFirst());
            form->accept();
        };
    }

    QStringList printedFiles() const {
        return QDir(QString::fromStdString((home.path() / "PDF").string())).entryList(QDir::Files);
    }

    labrix::testing::TemporaryDirectory home;
    labrix::testing::TemporaryDirectory labels;
    QStringList typed;
    int messageBoxes = 0;

private:
    QByteArray oldHome_;
};

TEST_F(VariablePrintCommand, TheLabelAndEveryLabelOfItsGroupAskForTheirValuesAndPrint) {
    writeLabel(labels.path() / "gruppe" / "zaehler.etk", "Name", {});
    const fs::path active =
        writeLabel(labels.path() / "charge.etk", "Charge", {"fehlt.etk=1", "gruppe/zaehler.etk=2"});
    ASSERT_TRUE(main->openLabelFile(active));
    EXPECT_TRUE(actions().variablePrint->isEnabled());

    typed = {QStringLiteral("B-7"), QStringLiteral("Muster")};
    DialogAnswers answers({typeIntoForm(), typeIntoForm(), typeIntoForm(), typeIntoForm()});
    actions().variablePrint->trigger();

    EXPECT_TRUE(typed.isEmpty()) << "one form for the label, one for its group's label";
    EXPECT_EQ(messageBoxes, 0) << "a group label that is missing is skipped silently";
    LabelWindow& window = *main->activeLabel();
    EXPECT_EQ(window.document().text(1).strings.Text, "B-7");
    EXPECT_EQ(window.history().undoCaption(), document::kContentCaption);
    // The label itself waits for the print dialog; its group's label printed its two labels
    // on one sheet.
    EXPECT_EQ(printedFiles().size(), 1);
    EXPECT_EQ(main->labelWindows().size(), 1) << "the group's label was never shown";
}

TEST_F(VariablePrintCommand, CancellingTheFormPrintsNothingAndChangesNothing) {
    const fs::path file = labels.path() / "zaehler.etk";
    writeLabel(file, "Name", {"zaehler.etk=3"});
    ASSERT_TRUE(main->openLabelFile(file));
    DialogAnswers answers(
        {answerAs<VariableEntryForm>([](VariableEntryForm& form) {
             QTest::keyClicks(form.valueField(0), QStringLiteral("neu"));
             form.reject();
         }),
         answerAs<VariableEntryForm>([](VariableEntryForm& form) { form.reject(); })});
    actions().variablePrint->trigger();
    EXPECT_EQ(main->activeLabel()->document().text(1).strings.Text, "alt");
    EXPECT_FALSE(main->activeLabel()->history().canUndo());
    EXPECT_TRUE(printedFiles().isEmpty());
}

}  // namespace
}  // namespace labrix::ui::testing
