/*
 * Tests the preset controls of the format dialog. Speichern writes a name.FRM file, exactly one
 * SheetFormat in size, into the fixture's preset directory and asks before replacing an existing
 * one. Entfernen asks before deleting and then refreshes the chooser. An activated choice loads a
 * preset, but a typed name does not. Question boxes are answered by DialogAnswers scripts that
 * keep the box text and are set up before the click that raises them.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>

#include "base/file_io.h"
#include "format/presets.h"
#include "format_dialog_fixture.h"

namespace labrix::ui::testing {
namespace {

using Presets = FormatDialogTest;

// Looks up a push button by exact caption and throws logic_error when no button matches.
QPushButton& pushButton(QWidget& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption) return *button;
    throw std::logic_error("no such button");
}

// Answers one question box with the button, and keeps its text.
DialogAnswers::Answer answerQuestion(QMessageBox::StandardButton button, QString& text) {
    return answerAs<QMessageBox>([button, &text](QMessageBox& box) {
        text = box.text();
        // button() is null when the box lacks that standard button, so each script must name a
        // button the box actually offers.
        box.button(button)->click();
    });
}

QStringList listed(const QComboBox& presets) {
    QStringList names;
    for (int i = 0; i < presets.count(); ++i) names << presets.itemText(i);
    return names;
}

void choose(QComboBox& presets, const QString& name) {
    const int index = presets.findText(name);
    // A failed ASSERT returns only from this void helper, and the calling test goes on. activated
    // is emitted by hand because setCurrentIndex does not emit it.
    ASSERT_GE(index, 0);
    presets.setCurrentIndex(index);
    emit presets.activated(index);
}

TEST_F(Presets, SavingAsksBeforeReplacingAndLoadingFillsTheDialog) {
    const auto dialog = open(onLabelPrinter());
    auto& chooser = child<QComboBox>(*dialog, "ComboFormat");
    chooser.setEditText(QStringLiteral("Versand"));
    enter(*dialog, "EtikettBreite", 48);
    pushButton(*dialog, QStringLiteral("Speichern")).click();
    EXPECT_EQ(listed(chooser), QStringList{QStringLiteral("Versand")});
    const std::filesystem::path file = presets.path() / "Versand.FRM";
    const std::optional<std::string> saved = base::readWholeFile(file);
    ASSERT_TRUE(saved);
    // The file holds the raw record: exactly sizeof(SheetFormat) bytes.
    EXPECT_EQ(saved->size(), sizeof(format::SheetFormat));

    // Another width, saved again under the same name: No keeps the file.
    enter(*dialog, "EtikettBreite", 52);
    QString asked;
    {
        DialogAnswers answers({answerQuestion(QMessageBox::No, asked)});
        pushButton(*dialog, QStringLiteral("Speichern")).click();
        EXPECT_EQ(answers.shown(), 1);
    }
    EXPECT_EQ(asked, QStringLiteral("Format \u00FCberschreiben?"));
    // Answering No leaves the file byte for byte as it was first saved.
    EXPECT_EQ(base::readWholeFile(file), saved);

    choose(chooser, QStringLiteral("Versand"));
    // Loading brings back 48, the width saved before 52 was entered.
    EXPECT_DOUBLE_EQ(input(*dialog, "EtikettBreite").value(), 48.0);
    EXPECT_DOUBLE_EQ(+dialog->sheet().EtikettBreite, 48.0);
    // The stored limits are the dialog's.
    EXPECT_DOUBLE_EQ(+dialog->sheet().EtikettBreiteMax, 99999.0);
}

TEST_F(Presets, TypingANameDoesNotLoadIt) {
    {
        const auto first = open(onLabelPrinter());
        child<QComboBox>(*first, "ComboFormat").setEditText(QStringLiteral("Breit"));
        enter(*first, "EtikettBreite", 90);
        pushButton(*first, QStringLiteral("Speichern")).click();
    }
    const auto dialog = open(onLabelPrinter());
    // Key clicks in the combo's line edit load nothing, so the width stays at the fixture's 32.
    QTest::keyClicks(child<QComboBox>(*dialog, "ComboFormat").lineEdit(), QStringLiteral("Breit"));
    EXPECT_DOUBLE_EQ(+dialog->sheet().EtikettBreite, 32.0);
}

TEST_F(Presets, RemovingAsksAndListsThePresetsAgain) {
    // Presets are written directly before the dialog opens, so the chooser lists them from the
    // start.
    for (const char* name : {"Alpha", "Beta"}) {
        labrix::testing::ScriptedMessages quiet;
        format::savePreset(presets.path(), name, onLabelPrinter(), quiet);
    }
    const auto dialog = open(onLabelPrinter());
    auto& chooser = child<QComboBox>(*dialog, "ComboFormat");
    EXPECT_EQ(listed(chooser), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    // Entfernen acts on the name currently in the edit text.
    chooser.setEditText(QStringLiteral("Alpha"));

    QString asked;
    {
        DialogAnswers answers({answerQuestion(QMessageBox::No, asked)});
        pushButton(*dialog, QStringLiteral("Entfernen")).click();
    }
    EXPECT_EQ(asked, QStringLiteral("Format l\u00F6schen?"));
    // After No the file is still there.
    EXPECT_TRUE(format::presetExists(presets.path(), "Alpha"));
    {
        DialogAnswers answers({answerQuestion(QMessageBox::Yes, asked)});
        pushButton(*dialog, QStringLiteral("Entfernen")).click();
    }
    EXPECT_FALSE(format::presetExists(presets.path(), "Alpha"));
    EXPECT_EQ(listed(chooser), QStringList{QStringLiteral("Beta")});
}

TEST_F(Presets, AFileOfAWrongSizeLoadsNothing) {
    // A file shorter than one record is refused with a message, and the sheet keeps its width of
    // 32.
    std::ofstream(presets.path() / "Kaputt.FRM", std::ios::binary) << "zu kurz";
    const auto dialog = open(onLabelPrinter());
    QString told;
    {
        DialogAnswers answers({answerQuestion(QMessageBox::Ok, told)});
        choose(child<QComboBox>(*dialog, "ComboFormat"), QStringLiteral("Kaputt"));
    }
    EXPECT_EQ(told, QStringLiteral("Falsches Datenformat!"));
    EXPECT_DOUBLE_EQ(+dialog->sheet().EtikettBreite, 32.0);
}

}  // namespace
}  // namespace labrix::ui::testing
