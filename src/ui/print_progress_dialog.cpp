/*
 * Shows how far a print running on another thread has come, and lets the user cancel it.
 * reportProgress and reportEnded may be called from that thread. Each one queues its work onto the
 * dialog's thread, where takeProgress stores the latest counts and schedules a refresh, and
 * markEnded records the end. waitForEnd first runs a loop that takes no user input until the print
 * ends or the show delay has passed. It then runs the dialog modally only if the print is still
 * going. Cancelling sets the shared PrintCancel, and the dialog still stays until markEnded
 * arrives.
 */
#include "ui/print_progress_dialog.h"

#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace labrix::ui {

namespace {

// A print that is over sooner shows no progress window.
constexpr int kShowAfterMilliseconds = 400;
// Sheets may come out faster than anybody reads: the window follows at this pace.
constexpr int kRefreshMilliseconds = 100;

// The bar counts in a range that fits an int.
int barValue(std::int64_t labels) {
    // Capped at one billion so the cast to int cannot overflow: 3,000,000,000 becomes
    // 1,000,000,000, and printed and asked counts are capped alike.
    return static_cast<int>(std::min<std::int64_t>(labels, 1'000'000'000));
}

}  // namespace

PrintProgressDialog::PrintProgressDialog(print::PrintCancel& cancel, QWidget* parent)
    : QDialog(parent), cancel_(cancel) {
    setObjectName(QStringLiteral("Druckvorgang"));
    setWindowTitle(QStringLiteral("Druckvorgang"));
    // While exec runs, no other window of the application takes input.
    setWindowModality(Qt::ApplicationModal);
    labels_ = new QLabel(this);
    labels_->setObjectName(QStringLiteral("GedruckteEtiketten"));
    sheets_ = new QLabel(this);
    sheets_->setObjectName(QStringLiteral("GedruckteBlaetter"));
    bar_ = new QProgressBar(this);
    bar_->setAccessibleName(QStringLiteral("Fortschritt"));
    cancelButton_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton_->setAccessibleName(QStringLiteral("Abbrechen"));
    // Without auto-default, Abbrechen does not become the default button when focused, so Enter
    // does not cancel the print.
    cancelButton_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labels_);
    layout->addWidget(sheets_);
    layout->addWidget(bar_);
    layout->addWidget(cancelButton_, 0, Qt::AlignRight);
    setMinimumWidth(320);
    // Fills the controls from the zero counts, e.g. "0 von 0" with a bar range of 0..1, so nothing
    // shows empty before the first report.
    showProgress();
    connect(cancelButton_, &QPushButton::clicked, this, &PrintProgressDialog::cancelPrint);
}

void PrintProgressDialog::reportProgress(const PrintProgress& progress) {
    // The lambda holds its own copy of progress and runs later on the dialog's thread, so the
    // reporting thread never touches widgets.
    QMetaObject::invokeMethod(
        this, [this, progress] { takeProgress(progress); }, Qt::QueuedConnection);
}

void PrintProgressDialog::reportEnded() {
    QMetaObject::invokeMethod(
        this, [this] { markEnded(); }, Qt::QueuedConnection);
}

void PrintProgressDialog::takeProgress(const PrintProgress& progress) {
    latest_ = progress;
    // At most one refresh is pending: reports within the next 100 ms only replace latest_, and the
    // timer shows whichever is latest when it fires.
    if (!refreshDue_) {
        refreshDue_ = true;
        QTimer::singleShot(kRefreshMilliseconds, this, [this] { showProgress(); });
    }
    // Reports with no labels asked do not start the show delay; the first one with labels asked
    // starts it, and only once.
    if (started_ || progress.labelsAsked == 0) return;
    // Labels are going to the printer: the window shows unless the print is over soon.
    started_ = true;
    QTimer::singleShot(kShowAfterMilliseconds, this, [this] {
        due_ = true;
        // Ends the input-free wait, so waitForEnd goes on to exec.
        if (quietWait_ != nullptr) quietWait_->quit();
    });
}

void PrintProgressDialog::showProgress() {
    refreshDue_ = false;
    // After a cancel request the labels line keeps the message cancelPrint set.
    if (!cancel_.requested())
        labels_->setText(QStringLiteral("Gedruckte Etiketten: %1 von %2")
                             .arg(latest_.labelsPrinted)
                             .arg(latest_.labelsAsked));
    sheets_->setText(QStringLiteral("Gedruckte Bl\u00E4tter: %1").arg(latest_.sheetsPrinted));
    // The max with 1 keeps the range non-empty: with 0 labels asked the bar runs 0..1 and stands
    // at 0.
    bar_->setRange(0, std::max(1, barValue(latest_.labelsAsked)));
    bar_->setValue(barValue(latest_.labelsPrinted));
}

void PrintProgressDialog::markEnded() {
    ended_ = true;
    // If the end comes before exec, ended_ alone stops waitForEnd from calling exec; done is only
    // needed once the window shows.
    if (quietWait_ != nullptr) quietWait_->quit();
    if (isVisible()) done(QDialog::Accepted);
}

void PrintProgressDialog::waitForEnd() {
    if (!ended_ && !due_) {
        // Until the window shows, input waits; paint events, the print's questions and its
        // progress go on.
        QEventLoop quiet;
        quietWait_ = &quiet;
        // Paint, timer and queued events still run here; only keyboard and mouse input is held
        // back.
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
        quietWait_ = nullptr;
    }
    // If the print ended during the quiet wait, the window never shows; otherwise exec returns
    // when markEnded calls done.
    if (!ended_) exec();
}

void PrintProgressDialog::cancelPrint() {
    // The print sees the request through the shared PrintCancel; the window stays open until the
    // print reports its end.
    cancel_.request();
    cancelButton_->setEnabled(false);
    labels_->setText(QStringLiteral("Der Druck wird abgebrochen ..."));
}

void PrintProgressDialog::reject() {
    // Once the print has ended, Esc and the close box close the window as usual; before that they
    // only cancel.
    if (ended_) {
        QDialog::reject();
        return;
    }
    cancelPrint();
}

}  // namespace labrix::ui
