// Walks a SQLite table record by record, reading three fields of each, as database printing
// does. Reports records per second and the peak resident memory of the process, which must not
// grow with the number of records: build/bench/datasource_bench
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "datasource/source_kind.h"
#include "datasource/standard_drivers.h"

namespace {

namespace ds = labrix::datasource;

// The benchmark's SQLite file, removed when the program ends.
struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("labrix-datasource-bench-" + std::to_string(::getpid()) + ".sqlite");
    ~ScratchFile() { std::filesystem::remove(path); }
};

// The file with a table "artikel<records>" of the given size, made on first use.
std::filesystem::path tableFile(std::int64_t records) {
    static const ScratchFile scratch;
    const std::filesystem::path& file = scratch.path;
    const std::string table = "artikel" + std::to_string(records);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string script =
        "CREATE TABLE IF NOT EXISTS " + table +
        " (nr INTEGER, name TEXT, preis REAL, ean TEXT);"
        "INSERT INTO " +
        table +
        " SELECT * FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
        "WHERE i < " +
        std::to_string(records) +
        ") SELECT i, 'Artikel ' || i, i * 0.25, '400' || (1000000000 + i) "
        "FROM c) WHERE NOT EXISTS (SELECT 1 FROM " +
        table + ");";
    const int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error("cannot make the benchmark table");
    return file;
}

double peakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void WalkSqliteTable(benchmark::State& state) {
    const std::int64_t records = state.range(0);
    ds::DatabaseLink link;
    link.databaseName = tableFile(records).string();
    link.tableOrSql = "artikel" + std::to_string(records);
    link.sourceKind = ds::storedKind(ds::SourceKind::SqliteTable);
    const ds::DriverRegistry drivers = ds::standardDrivers();
    std::int64_t walked = 0;
    for (auto _ : state) {
        const auto set = ds::openDataSet(link, drivers);
        for (set->first(); !set->eof(); set->next()) {
            benchmark::DoNotOptimize(set->fieldText("nr"));
            benchmark::DoNotOptimize(set->fieldText("name"));
            benchmark::DoNotOptimize(set->fieldText("ean"));
            ++walked;
        }
    }
    state.SetItemsProcessed(walked);
    state.counters["peak_rss_kib"] = peakResidentKib();
}

BENCHMARK(WalkSqliteTable)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
