// The record browser over a SQLite table of a million records, in the order of its key (which
// SQLite reads through the key's index) and in the order of a field without an index (sorted
// once into a temporary table). Opening: preparing the browser and showing its grid. Scrolling:
// one step of a round through the table as a user scrolls it, down to the end, back up page by
// page and to random places, each with the paint it asks for. Reports ms per case, the records
// the grid read and the peak resident memory of the process, which must not grow with the
// records: build/bench/record_browser_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

#include "datasource/record_browser.h"
#include "datasource/source_kind.h"
#include "datasource/standard_drivers.h"
#include "ui/record_browser_dialog.h"

namespace {

using namespace labrix;
namespace ds = labrix::datasource;

constexpr std::int64_t kRecords = 1'000'000;

// The benchmark's SQLite file, made once and removed when the program ends.
struct ScratchFile {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("labrix-browser-bench-" + std::to_string(::getpid()) + ".sqlite");
    ScratchFile() {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        const std::string script =
            "CREATE TABLE artikel (nr INTEGER PRIMARY KEY, name TEXT, preis REAL, ean TEXT);"
            "INSERT INTO artikel WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
            "WHERE i < " +
            std::to_string(kRecords) +
            ") SELECT i, 'Artikel ' || ((i * 7919) % 1000003), i * 0.25, '400' || (1000000000 + "
            "i) FROM c;";
        const int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (result != SQLITE_OK) throw std::runtime_error("cannot make the benchmark table");
    }
    ~ScratchFile() { std::filesystem::remove(path); }
};

const std::filesystem::path& tableFile() {
    static const ScratchFile scratch;
    return scratch.path;
}

double peakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// The browser's source, logic and window, searching and sorting by field 0 (the key) or 1.
class Browser {
public:
    explicit Browser(std::size_t field) {
        ds::DatabaseLink link;
        link.databaseName = tableFile().string();
        link.tableOrSql = "artikel";
        link.sourceKind = ds::storedKind(ds::SourceKind::SqliteTable);
        source_.open(link);
        browser_.prepare(ds::SourceKind::SqliteTable, {field, ""});
        dialog_ = std::make_unique<ui::RecordBrowserDialog>(browser_, nullptr);
        dialog_->resize(800, 600);
        dialog_->show();
        QCoreApplication::processEvents();
        grid_ = dialog_->findChild<QTableView*>();
    }

    QScrollBar& scrollBar() { return *grid_->verticalScrollBar(); }
    void scrollTo(int value) {
        scrollBar().setValue(value);
        grid_->viewport()->repaint();
    }
    std::int64_t rowsRead() { return browser_.pages().rowsRead(); }

private:
    ds::DriverRegistry drivers_ = ds::standardDrivers();
    ds::LinkedSource source_{drivers_};
    ds::RecordBrowser browser_{source_};
    std::unique_ptr<ui::RecordBrowserDialog> dialog_;
    QTableView* grid_ = nullptr;
};

void OpenBrowser(benchmark::State& state) {
    tableFile();
    std::int64_t read = 0;
    for (auto _ : state) {
        Browser browser(static_cast<std::size_t>(state.range(0)));
        read = browser.rowsRead();
    }
    state.counters["rows_read"] = static_cast<double>(read);
    state.counters["peak_rss_kib"] = peakResidentKib();
}
BENCHMARK(OpenBrowser)->ArgName("field")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each step is one of: the end, a page up from where the last step left off, a random place.
void ScrollBrowser(benchmark::State& state) {
    tableFile();
    Browser browser(static_cast<std::size_t>(state.range(0)));
    QScrollBar& bar = browser.scrollBar();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anywhere(bar.minimum(), bar.maximum());
    std::int64_t step = 0;
    for (auto _ : state) {
        switch (step++ % 3) {
            case 0: browser.scrollTo(bar.maximum()); break;
            case 1: browser.scrollTo(bar.value() - bar.pageStep()); break;
            default: browser.scrollTo(anywhere(random)); break;
        }
    }
    state.counters["rows_read"] = static_cast<double>(browser.rowsRead());
    state.counters["peak_rss_kib"] = peakResidentKib();
}
BENCHMARK(ScrollBrowser)->ArgName("field")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
