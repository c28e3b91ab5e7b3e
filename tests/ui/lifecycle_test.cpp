/*
 * Drives the designer's main window through a label's life. It creates numbered labels, refuses a
 * damaged file, and saves through the file dialog before reloading the written file. It also asks
 * before a changed label closes and restores toolbar and ruler visibility from the settings file
 * on the next start. closeActiveLabel triggers the close action and then delivers pending deferred
 * deletions, so checks on the window list after it see the closed window gone.
 */
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QToolBar>

#include <fstream>

#include "base/clock.h"
#include "designer_fixture.h"
#include "document/label_file.h"
#include "session/label_loading.h"
#include "support/scripted_messages.h"
#include "ui/ruler_bar.h"

namespace labrix::ui::testing {
namespace {

using Lifecycle = DesignerTest;

void closeActiveLabel(const DesignerActions& actions) {
    actions.close->trigger();
    // The closed window is destroyed by deferred deletion. Delivering those events now makes the
    // window list and active label show the close immediately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Lifecycle, NewLabelsAreNumberedAndTheNewestIsActive) {
    // Titles count up per main window, starting at 1.
    EXPECT_EQ(newLabel().windowTitle(), QStringLiteral("NONAME1"));
    LabelWindow& second = newLabel();
    EXPECT_EQ(second.windowTitle(), QStringLiteral("NONAME2"));
    EXPECT_EQ(main->activeLabel(), &second);
    EXPECT_EQ(second.view().zoomPercent, 100);
}

TEST_F(Lifecycle, ADamagedFileOpensNoWindow) {
    const std::filesystem::path damaged = start.path() / "Kaputt.etk";
    std::ofstream(damaged, std::ios::binary) << "no label in here";
    // Runs once with no label open and once beside one. Save and zoom must be enabled exactly when
    // some label window is open.
    for (const bool otherOpen : {false, true}) {
        SCOPED_TRACE(otherOpen ? "beside another label" : "alone");
        if (otherOpen) newLabel();
        const qsizetype before = main->labelWindows().size();
        QString told;
        DialogAnswers answers({answerAs<QMessageBox>([&told](QMessageBox& box) {
            told = box.text();
            box.accept();
        })});
        // Opening fails with exactly one message, and the window count is unchanged.
        EXPECT_FALSE(main->openLabelFile(damaged));
        EXPECT_EQ(answers.shown(), 1);
        EXPECT_EQ(told, QStringLiteral("Keine g\u00FCltige Etikettendatei!"));
        EXPECT_EQ(main->labelWindows().size(), before);
        EXPECT_EQ(actions().save->isEnabled(), otherOpen);
        EXPECT_EQ(actions().zoomIn->isEnabled(), otherOpen);
    }
}

TEST_F(Lifecycle, SavingWritesAFileThatReloadsAsTheLabelWas) {
    LabelWindow& window = newLabel();
    addShape(window, {40, 40, 100, 80});
    addShape(window, {140, 100, 200, 130});
    // After reloading, this zoom entry reads back as pixelsPerInch 240.
    actions().zooms[3]->trigger();  // the view is saved with the label
    ASSERT_TRUE(window.isModified());

    const QString name = QStringLiteral("Gr\u00F6\u00DFe");
    const std::filesystem::path chosen = start.path() / name.toStdString();
    DialogAnswers saveAs({answerAs<QFileDialog>([&chosen](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(chosen.string()));
        static_cast<QDialog&>(dialog).accept();  // the file dialog's own accept checks the name
    })});
    // The label has no file name yet, so Save opens the file dialog.
    actions().save->trigger();
    ASSERT_EQ(saveAs.shown(), 1);

    // The chosen name has no extension, so ".etk" is appended; the non-ASCII name checks that the
    // path is kept intact.
    const std::filesystem::path written =
        start.path() / (name + QStringLiteral(".etk")).toStdString();
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(written.string()));
    EXPECT_FALSE(window.isModified());

    labrix::testing::ScriptedMessages messages;
    const session::LoadedLabel loaded =
        session::loadLabelFile(written, {}, messages, base::SystemClock());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(loaded.document.orderCount(), 2);
    EXPECT_EQ(loaded.document.pixelsPerInch, 240);
    EXPECT_EQ(document::labelFileBytes(loaded.document),
              document::labelFileBytes(window.document()));

    // No answers are queued, so any dialog shown would be counted.
    DialogAnswers none({});
    closeActiveLabel(actions());
    EXPECT_EQ(none.shown(), 0) << "a saved label closes without a question";
    EXPECT_TRUE(main->labelWindows().isEmpty());
}

TEST_F(Lifecycle, ClosingAChangedLabelAsksAndCancelKeepsItOpen) {
    LabelWindow& window = newLabel();
    const QString title = window.windowTitle();
    addShape(window, {40, 40, 100, 80});
    QStringList asked;
    const auto answer = [&asked](QMessageBox::StandardButton button) {
        return answerAs<QMessageBox>([&asked, button](QMessageBox& box) {
            asked << box.text();
            box.button(button)->click();
        });
    };
    // The first close is answered Cancel and the second No.
    DialogAnswers answers({answer(QMessageBox::Cancel), answer(QMessageBox::No)});

    closeActiveLabel(actions());
    ASSERT_EQ(answers.shown(), 1);
    EXPECT_TRUE(asked.front().contains(title));
    ASSERT_EQ(main->labelWindows().size(), 1);
    EXPECT_TRUE(window.isModified());
    EXPECT_EQ(main->activeLabel(), &window);

    closeActiveLabel(actions());
    EXPECT_EQ(answers.shown(), 2);
    EXPECT_EQ(answers.unexpected(), 0) << "No does not save";
    EXPECT_TRUE(main->labelWindows().isEmpty());
    // The start directory is still empty, so No wrote nothing.
    EXPECT_TRUE(std::filesystem::is_empty(start.path()));
}

TEST_F(Lifecycle, ToolbarsAndRulersComeBackAsTheyWereLeft) {
    // toolbarToggles[1] controls ToolBar1 and toolbarToggles[0] ToolBar2, as the checks after the
    // restart show.
    actions().toolbarToggles[1]->setChecked(false);  // "Objekte"
    actions().rulers->setChecked(false);
    ASSERT_TRUE(main->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isHidden());
    // Closing the main window writes Labrix.ini below the config directory.
    ASSERT_TRUE(main->close());
    EXPECT_TRUE(
        QFile::exists(QString::fromStdString((config.path() / "Labrix/Labrix.ini").string())));

    // A new main window on the same start directory reads those settings back.
    main = std::make_unique<MainWindow>(start.path());
    main->show();
    EXPECT_TRUE(main->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isHidden());
    EXPECT_FALSE(actions().toolbarToggles[1]->isChecked());
    EXPECT_FALSE(main->findChild<QToolBar*>(QStringLiteral("ToolBar2"))->isHidden());
    EXPECT_TRUE(actions().toolbarToggles[0]->isChecked());
    EXPECT_FALSE(actions().rulers->isChecked());
    // With rulers off, a label created after the restart also hides its top ruler.
    EXPECT_TRUE(newLabel().topRuler().isHidden());
}

}  // namespace
}  // namespace labrix::ui::testing
