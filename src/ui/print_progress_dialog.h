#pragma once

#include <QDialog>

#include <cstdint>

#include "print/print_cancel.h"

class QEventLoop;
class QLabel;
class QProgressBar;
class QPushButton;

namespace labrix::ui {

// How far a print has come, as the progress window shows it.
struct PrintProgress {
    std::int64_t labelsPrinted = 0;
    std::int64_t labelsAsked = 0;
    std::int64_t sheetsPrinted = 0;
};

// "Druckvorgang": the labels and sheets a print has delivered to the printer, and "Abbrechen",
// which asks the print to stop and waits for it to end cleanly. It shows only once labels are
// going to the printer and the print takes longer than a moment; until then, and while it shows,
// the other windows take no input, so that nothing changes under the print, while they all
// keep painting.
class PrintProgressDialog final : public QDialog {
    Q_OBJECT

public:
    PrintProgressDialog(print::PrintCancel& cancel, QWidget* parent);

    // Called from any thread: the print has come this far, or is over.
    void reportProgress(const PrintProgress& progress);
    void reportEnded();

    // Returns once the print is over; the window shows meanwhile when the print takes long.
    void waitForEnd();

    bool cancelRequested() const { return cancel_.requested(); }

public slots:
    void reject() override;  // Esc and the window's close box cancel the print

private:
    void takeProgress(const PrintProgress& progress);
    void showProgress();
    void markEnded();
    void cancelPrint();

    print::PrintCancel& cancel_;
    bool started_ = false;
    bool ended_ = false;
    bool due_ = false;  // the print has taken long enough to show the window
    PrintProgress latest_;
    bool refreshDue_ = false;          // the window shows latest_ soon
    QEventLoop* quietWait_ = nullptr;  // the wait before the window shows
    QLabel* labels_;
    QLabel* sheets_;
    QProgressBar* bar_;
    QPushButton* cancelButton_;
};

}  // namespace labrix::ui
