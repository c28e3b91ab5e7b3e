#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "cli/command.h"
#include "cli/option_arguments.h"
#include "cli/print_report.h"
#include "cli/print_setup.h"
#include "print/automatic_printing.h"
#include "print/file_system_port.h"

namespace labrix::cli {

namespace {

// The interval of a label window's automatic-print timer.
constexpr std::chrono::seconds kTickInterval{1};
// How soon a stop request ends the wait between ticks.
constexpr std::chrono::milliseconds kWaitStep{50};

// Set by the signal handler; a lock-free atomic is safe to store to there.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void requestStop(int) { stopRequested.store(true); }

// SIGINT and SIGTERM ask the watch to stop after its tick, so that no printer document is cut
// off; the former handlers come back afterwards.
class StopSignals {
public:
    StopSignals() {
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, &formerInterrupt_);
        sigaction(SIGTERM, &action, &formerTerminate_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &formerInterrupt_, nullptr);
        sigaction(SIGTERM, &formerTerminate_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction formerInterrupt_ {};
    struct sigaction formerTerminate_ {};
};

// False when a stop was requested before the time came.
bool waitUntil(std::chrono::steady_clock::time_point time) {
    while (!stopRequested.load()) {
        const auto left = time - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return true;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(left, kWaitStep));
    }
    return false;
}

std::filesystem::path watchedFileOf(const document::LabelDocument& document,
                                    const std::filesystem::path& label) {
    const datasource::DatabaseLink& link = document.databaseLink;
    if (!print::wantsAutomaticPrinting(link))
        throw CommandFailure(label.string() + " does not print its database automatically");
    const std::optional<std::filesystem::path> file = print::dataFilePath(link);
    if (!file) throw CommandFailure(label.string() + " has no data file to watch");
    return *file;
}

// One timer tick, and a line for each data file it printed or set aside.
void tick(PrintSetup& setup, print::FileSystemPort& files, print::PendingRename& rename,
          print::DataFileWatch& watch) {
    using Result = print::AutomaticPrint::Result;
    const print::AutomaticPrint done = setup.session().automaticPrintTick(files, rename, watch);
    if (done.result != Result::Printed && done.result != Result::SetAside) return;
    const std::string printer = setup.printerName();
    if (done.result == Result::Printed) {
        std::printf("printed %s: %u printer document(s) on %s\n", done.dataFile.c_str(),
                    done.tally.documentsDelivered(), printer.c_str());
        std::fflush(stdout);
        reportPrintRun(done.tally, done.dataFile, printer);
        return;
    }
    std::fprintf(stderr, "labrix-cli: %s not printed: %s; %lld of %lld label(s) printed on %s\n",
                 done.dataFile.c_str(), done.reason.c_str(),
                 static_cast<long long>(done.tally.labelsPrinted()),
                 static_cast<long long>(done.tally.labelsAsked()), printer.c_str());
    reportWarnings(done.tally);
    if (done.setAsideAs.empty())
        std::fprintf(stderr, "labrix-cli: %s stays and is not printed again until it changes\n",
                     done.dataFile.c_str());
    else
        std::fprintf(stderr, "labrix-cli: kept as %s\n", done.setAsideAs.c_str());
}

}  // namespace

// Automatic printing without a display: the label window's timer, once a second, until SIGINT
// or SIGTERM. Whenever the label's data file is there, its records are printed and the file is
// renamed (orders.csv to orders.cs~); a file that did not print completely is kept beside it
// (orders.csv.failed) with a line saying why.
int runWatch(Arguments arguments) {
    const OptionArguments split = splitOptions(arguments, {"printer", "out"});
    if (split.words.size() != 1) throw UsageError();
    const std::filesystem::path label = split.words[0];
    PrinterOptions where;
    for (const auto& [option, value] : split.options) where.take(option, value);

    PrintSetup setup(label, where);
    const std::filesystem::path watched = watchedFileOf(setup.session().document(), label);
    print::LocalFileSystem files;
    print::PendingRename rename;
    print::DataFileWatch watch;

    const StopSignals stopSignals;
    std::printf("watching %s, printing on %s\n", watched.c_str(), setup.printerName().c_str());
    std::fflush(stdout);
    do {
        tick(setup, files, rename, watch);
    } while (waitUntil(std::chrono::steady_clock::now() + kTickInterval));
    return 0;
}

}  // namespace labrix::cli
