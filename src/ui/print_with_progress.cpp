/*
 * Runs one print of a label window with the progress dialog. It marks the window as printing and
 * passes the session tally's updates to the dialog. It then starts the print with the cancel flag
 * and an end callback and waits until the print is over. Afterwards it detaches the listener,
 * finishes the print and shows any exception as an error message. The listener and callback
 * capture the dialog on this stack frame, so the listener must be removed before the function
 * returns.
 */
#include "ui/print_with_progress.h"

#include <exception>

#include "base/cp1252.h"
#include "print/print_cancel.h"
#include "ui/label_window.h"
#include "ui/print_progress_dialog.h"

namespace labrix::ui {

namespace {

constexpr const char* kPrintFailed = "Der Druck ist fehlgeschlagen:\n";

// The window counts as printing while the print runs: it may not close under it.
class PrintingWindow {
public:
    // Marks the window as printing for exactly this object's lifetime, also when an exception
    // leaves the function.
    explicit PrintingWindow(LabelWindow& window) : window_(window) { window_.setPrinting(true); }
    ~PrintingWindow() { window_.setPrinting(false); }
    PrintingWindow(const PrintingWindow&) = delete;
    PrintingWindow& operator=(const PrintingWindow&) = delete;

private:
    LabelWindow& window_;
};

}  // namespace

void printWithProgress(LabelWindow& window, session::PrintProcedure print) {
    // A second print started while one runs returns at once.
    if (window.printing()) return;
    const PrintingWindow printing(window);
    session::LabelSession& session = window.session();
    print::PrintCancel cancel;
    PrintProgressDialog progress(cancel, &window);
    session.tally().setListener([&progress](const print::PrintTally& tally) {
        progress.reportProgress(
            {tally.labelsPrinted(), tally.labelsAsked(), tally.sheetsPrinted()});
    });
    session::LabelSession::StartedPrint started =
        session.startPrint(std::move(print), {&cancel, [&progress] { progress.reportEnded(); }});
    progress.waitForEnd();
    // The print is over: its thread is done with the tally.
    session.tally().setListener(nullptr);
    try {
        session.finishPrint(started);
    } catch (const std::exception& error) {
        window.messages().show(base::MessageKind::Error,
                               kPrintFailed + base::utf8ToCp1252(error.what()), base::Buttons::Ok);
    }
    // Runs after any error message, also when finishPrint threw.
    window.repaintLabel();
}

}  // namespace labrix::ui
