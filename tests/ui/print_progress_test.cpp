/*
 * Tests the print progress window and printing from the label window. PretendPrint runs a print on
 * its own thread that reports progress until cancellation is requested or a time limit passes, and
 * then reports its end. waitForEnd blocks the test until that end. A long print opens the window,
 * where Abbrechen or Escape requests the stop. A short print ends before any window is shown. The
 * DesignerPrint tests print a counter label to PDF files and check the file count, the print
 * outcome and how far the counter went on.
 */
#include <QPushButton>

#include <chrono>
#include <thread>
#include <vector>

#include "designer_print_fixture.h"
#include "evaluation/evaluation_doubles.h"
#include "ui/print_progress_dialog.h"

namespace labrix::ui::testing {
namespace {

// Finds the button by its caption "Abbrechen". If there is none it throws, so the test stops with
// an error.
QPushButton& cancelButton(PrintProgressDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Abbrechen")) return *button;
    throw std::logic_error("no \"Abbrechen\"");
}

// A print on a thread of its own that goes on until it is asked to stop, or for a moment.
class PretendPrint {
public:
    // The thread holds progress and cancel by reference, so both must outlive this object. Every 5
    // ms it adds 6 labels of 600; after three rounds it reports {18, 600, 3}. It calls reportEnded
    // however the loop ends, whether it was cancelled or ran out of time.
    PretendPrint(PrintProgressDialog& progress, print::PrintCancel& cancel,
                 std::chrono::milliseconds longest)
        : thread_([&progress, &cancel, longest] {
              const auto end = std::chrono::steady_clock::now() + longest;
              std::int64_t labels = 0;
              while (!cancel.requested() && std::chrono::steady_clock::now() < end) {
                  labels += 6;
                  progress.reportProgress({labels, 600, labels / 6});
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              progress.reportEnded();
          }) {}
    // Joining here makes leaving the scope wait for the thread, so nothing it uses is destroyed
    // while it runs.
    ~PretendPrint() { thread_.join(); }

private:
    std::thread thread_;
};

// The 20 s print is long enough for the window to appear. The answer clicks Abbrechen, and
// waitForEnd returns only after the thread has reported its end.
TEST(PrintProgress, AbbrechenAsksThePrintToStopAndWaitsForItsEnd) {
    ensureApplication();
    print::PrintCancel cancel;
    PrintProgressDialog progress(cancel, nullptr);
    bool cancelledWhileShown = false;
    DialogAnswers answers({answerAs<PrintProgressDialog>([&](PrintProgressDialog& shown) {
        cancelButton(shown).click();
        // The window must still be visible at the moment the cancel is requested.
        cancelledWhileShown = shown.isVisible() && cancel.requested();
    })});
    {
        const PretendPrint print(progress, cancel, std::chrono::seconds(20));
        progress.waitForEnd();
    }
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_TRUE(cancelledWhileShown);
    // The window closes once the print has ended.
    EXPECT_FALSE(progress.isVisible());
}

TEST(PrintProgress, EscapeCancelsTooButTheWindowStaysUntilThePrintEnded) {
    ensureApplication();
    print::PrintCancel cancel;
    PrintProgressDialog progress(cancel, nullptr);
    bool stillShown = false;
    DialogAnswers answers({answerAs<PrintProgressDialog>([&](PrintProgressDialog& shown) {
        // reject, which Escape triggers, must request the stop without closing the window while
        // the print still runs.
        shown.reject();
        stillShown = shown.isVisible();
    })});
    {
        const PretendPrint print(progress, cancel, std::chrono::seconds(20));
        progress.waitForEnd();
    }
    EXPECT_TRUE(cancel.requested());
    EXPECT_TRUE(stillShown);
}

TEST(PrintProgress, AShortPrintShowsNoWindow) {
    ensureApplication();
    print::PrintCancel cancel;
    PrintProgressDialog progress(cancel, nullptr);
    DialogAnswers answers({});
    {
        // A 20 ms print ends before the window would show, so no answer runs and nothing is
        // cancelled.
        const PretendPrint print(progress, cancel, std::chrono::milliseconds(20));
        progress.waitForEnd();
    }
    EXPECT_EQ(answers.shown(), 0);
    EXPECT_FALSE(cancel.requested());
}

// A label on a sheet of 2 x 3 labels with a counter on every label that counts from 000001.
document::LabelDocument counterLabel() {
    // Object 1 is a text "000001" at 5/5 on a sheet of six labels, set to change with step 1.
    labrix::testing::TestLabel label;
    useSheetOfSix(label.document.sheetFormat);
    document::TextObject& counter = label.addText("000001", 1);
    counter.layout.AendernAlle = 1;
    counter.layout.Schritt = 1;
    counter.layout.Duplizieren = 255;
    counter.layout.XPos = 5.0;
    counter.layout.YPos = 5.0;
    return label.document;
}

TEST_F(DesignerPrint, DruckenPrintsWhatThePrintDialogSaysAndTheCounterGoesOn) {
    LabelWindow& window = openLabel(counterLabel());
    // Only the quantity is changed, to 8; printing goes to PDF.
    DialogAnswers answers({printOnPdf(
        [](PrintDialog& dialog) { typeInto(dialog, "Druckmenge", QStringLiteral("8")); })});

    actions().print->trigger();

    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(answers.unexpected(), 0);
    const std::vector<std::filesystem::path> files = pdfFiles();
    // 8 labels on sheets of 6 need 2 sheets, which gives 2 PDF files.
    EXPECT_EQ(files.size(), 2u);
    expectWholePdfs(files);
    // After 8 labels the counter goes on at 000001 + 8 = 000009.
    EXPECT_EQ(window.document().text(1).strings.Text, "000009");
    EXPECT_EQ(window.session().tally().outcome(), print::PrintOutcome::AllPrinted);
    EXPECT_FALSE(window.printing());
}

// A long print shows its progress; "Abbrechen" ends it with whole sheets only, and the counter
// goes on after the last label that reached the printer.
TEST_F(DesignerPrint, ALongPrintCanBeCancelledCleanly) {
    LabelWindow& window = openLabel(counterLabel());
    // Two windows are answered in order: the print dialog asks for 60000 labels, then the progress
    // window is cancelled.
    DialogAnswers answers({printOnPdf([](PrintDialog& dialog) {
                               typeInto(dialog, "Druckmenge", QStringLiteral("60000"));
                           }),
                           answerAs<PrintProgressDialog>([](PrintProgressDialog& progress) {
                               cancelButton(progress).click();
                           })});

    actions().print->trigger();

    EXPECT_EQ(answers.shown(), 2);
    const print::PrintTally& tally = window.session().tally();
    EXPECT_EQ(tally.outcome(), print::PrintOutcome::Cancelled);
    const std::vector<std::filesystem::path> files = pdfFiles();
    EXPECT_GT(files.size(), 0u);
    // A full print would give 60000 / 6 = 10000 files.
    EXPECT_LT(files.size(), 60000u / 6);
    expectWholePdfs(files);
    // Only whole sheets count as printed: 6 labels per file.
    EXPECT_EQ(tally.labelsPrinted(), static_cast<std::int64_t>(files.size()) * 6);
    char next[8];
    // For example, 3 files are 18 labels, so the counter must read "000019".
    std::snprintf(next, sizeof next, "%06d", static_cast<int>(files.size() * 6 + 1));
    EXPECT_EQ(window.document().text(1).strings.Text, next);
}

}  // namespace
}  // namespace labrix::ui::testing
