// Database printing to PDF: the records of a SQLite table, one text and one Code 128 barcode
// per label from two fields, on an A4 sheet of 3 x 8 labels, through the built-in PDF printer
// (one file per sheet). Reports labels per second and the peak memory of the process; run the
// sizes in increasing order to see that the peak does not grow with the record count.
//
//   build/bench/print_bench [--benchmark_filter=/10000]

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "cli/headless_window.h"
#include "datasource/standard_drivers.h"
#include "document/templates.h"
#include "format/fixed_text.h"
#include "format/printer_choice.h"
#include "platform/headless_gui.h"
#include "platform/qt_printer_port.h"
#include "session/label_session.h"

namespace {

namespace fs = std::filesystem;
using namespace labrix;
using document::ObjectKind;

// Raw values written into the document: kDuplicate and kSourceDatabase go into both objects'
// Duplizieren and Daten fields, kBarTypeCode128 into BarTyp, and kSqliteTable into the third field
// of the database link.
constexpr std::int32_t kDuplicate = 255;
constexpr std::int32_t kSourceDatabase = 3;
constexpr std::int32_t kBarTypeCode128 = 21;
constexpr std::uint8_t kSqliteTable = 252;

void execute(sqlite3* db, const char* sql) {
    // Throws with the connection's error text, so the caller sees which statement SQLite refused.
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Table "artikel" with NAME "Artikel <n>" and CODE "LBX<n, 8 digits>".
void makeArticles(const fs::path& file, std::int64_t count) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite open");
    // The table is created fresh, so the file must not already hold artikel; each run makes its
    // own directory. BEGIN wraps every insert in one transaction that ends at COMMIT, instead of
    // one commit per row.
    execute(db, "CREATE TABLE artikel (NAME TEXT, CODE TEXT); BEGIN");
    sqlite3_stmt* insert = nullptr;
    // One prepared statement is reused for every row: bind, step, then reset.
    sqlite3_prepare_v2(db, "INSERT INTO artikel VALUES (?, ?)", -1, &insert, nullptr);
    char name[32];
    char code[32];
    for (std::int64_t n = 1; n <= count; ++n) {
        std::snprintf(name, sizeof name, "Artikel %lld", static_cast<long long>(n));
        // For n = 42 this gives NAME "Artikel 42" and CODE "LBX00000042". Eight digits hold counts
        // up to 99 999 999, enough for the million-row case.
        std::snprintf(code, sizeof code, "LBX%08lld", static_cast<long long>(n));
        // SQLITE_STATIC is allowed because name and code are only rewritten after sqlite3_step has
        // used them and the statement has been reset.
        sqlite3_bind_text(insert, 1, name, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, code, -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    execute(db, "COMMIT");
    sqlite3_close(db);
}

document::LabelDocument articleLabel(const fs::path& database) {
    document::LabelDocument label;
    format::SheetFormat& sheet = label.sheetFormat;
    // Across: 3 × 70 mm = 210 mm, the page width. Down: 8 × 37 mm = 296 mm, and the two 0.5 mm
    // margins make up the 297 mm page height.
    sheet.EtikettBreite = 70.0;
    sheet.EtikettHoehe = 37.0;
    sheet.AnzahlEtikettenNeben = 3;
    sheet.AnzahlEtikettenUeber = 8;
    sheet.SeitenBreite = 210.0;
    sheet.SeitenHoehe = 297.0;
    sheet.AbstandSeiteOben = 0.5;
    sheet.AbstandSeiteUnten = 0.5;

    document::TextObject name = document::firstTextTemplate();
    name.layout.XPos = 3.0;
    name.layout.YPos = 2.0;
    name.layout.SchriftGroesse = 4.0;
    name.layout.TextHoehe = 4.0;
    name.layout.TextBreite = 60.0;
    name.layout.Zeilen = 1;
    name.layout.Duplizieren = kDuplicate;
    name.layout.Daten = kSourceDatabase;
    // With Daten set to kSourceDatabase, Datenfeld names the column that fills this object on each
    // label: NAME here, and CODE for the barcode below.
    name.strings.Datenfeld = "NAME";
    name.strings.Text = "Artikel";
    const std::int32_t nameIndex = label.appendLoadedObject(ObjectKind::Text, std::move(name));
    label.order.push_back({ObjectKind::Text, {}, nameIndex});

    document::BarcodeObject code = document::firstBarcodeTemplate();
    code.layout.XPos = 3.0;
    code.layout.YPos = 10.0;
    code.layout.BarTyp = kBarTypeCode128;
    code.layout.BarHoehe = 20.0;
    code.layout.BarBreite = 60.0;
    code.layout.SchriftGroesse = 3.0;
    code.layout.Duplizieren = kDuplicate;
    code.layout.Daten = kSourceDatabase;
    code.strings.Datenfeld = "CODE";
    code.strings.BarcodeDaten = "LBX00000000";
    // 11 is the length of BarcodeDaten and of every CODE value: LBX followed by eight digits.
    code.layout.DatenLaenge = 11;
    const std::int32_t codeIndex = label.appendLoadedObject(ObjectKind::Barcode, std::move(code));
    label.order.push_back({ObjectKind::Barcode, {}, codeIndex});

    // Points the label at the SQLite file and its artikel table; the remaining fields are passed
    // as given.
    label.databaseLink = {database.string(), "artikel", kSqliteTable, "1", 1, false, "1", ""};
    return label;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux, ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is a peak for
    // the whole process, so it never falls when sizes run one after another.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PrintDatabaseToPdf(benchmark::State& state) {
    platform::ensureGuiApplication();
    const std::int64_t records = state.range(0);
    std::string pattern = (fs::temp_directory_path() / "labrix-print-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so afterwards pattern holds the real directory name.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    const fs::path work = pattern;
    // The database is built before the timed loop, so its creation is not counted.
    makeArticles(work / "artikel.db", records);
    unsigned files = 0;
    const datasource::DriverRegistry drivers = datasource::standardDrivers();

    for (auto _ : state) {
        document::LabelDocument label = articleLabel(work / "artikel.db");
        platform::QtPrinterPort printers(work / "pdf");
        // Selects the last entry of printers() and copies that printer's device, driver and port
        // into the sheet format, so the session prints to it.
        printers.selectIndex(static_cast<int>(printers.printers().size()) - 1);
        const document::PrinterIdentity pdf = printers.printer();
        format::takeChosenPrinter(label.sheetFormat, pdf.device, pdf.driver, pdf.port);
        cli::HeadlessWindow window(printers, "artikel");
        session::LabelSession session(std::move(label), {}, window.ports(), drivers);
        session.printDatabase(0, 0, 0);
        // Any outcome other than AllPrinted marks the run as failed.
        if (session.tally().outcome() != print::PrintOutcome::AllPrinted)
            state.SkipWithError("not every label was printed");
        // Keeps the count from the last iteration. At one file per sheet of 24 labels, 10 000
        // records would give 417 files.
        files = session.tally().documentsDelivered();
    }
    // Records times iterations, which kIsRate turns into labels per second of real time.
    state.counters["labels_per_s"] =
        benchmark::Counter(static_cast<double>(records) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["pdf_files"] = files;
    fs::remove_all(work);
}

// One iteration per size, since one run already prints every record. The million-record size is
// registered after the 10 000 one, so it runs second and the peak reading shows any growth.
BENCHMARK(PrintDatabaseToPdf)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
