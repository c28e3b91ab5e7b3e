/*
 * Builds the fixture for the database print tests. It is a PrintBench whose label is linked to a
 * new SQLite table, plus the timer, dialog, record browser and record choice that a DatabaseWindow
 * takes. A test adds fields, sets the print mode with setMode, then calls databaseWindow and a
 * print function. labelsPerDocument turns what the fake printer received into lists of position
 * and content that a test can compare.
 */
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "datasource/linked_source.h"
#include "datasource/source_kind.h"
#include "datasource/standard_drivers.h"
#include "datasource/sqlite_fixture.h"
#include "print/database_window.h"
#include "print_doubles.h"

namespace labrix::testing {

// Marks the records at the given positions and confirms, or cancels.
class ScriptedBrowser final : public print::RecordBrowserWindow {
public:
    bool show(datasource::RecordBrowser& browser) override {
        ++shown;
        // Every listed position is marked in list order before the scripted answer is returned,
        // and the positions are passed on without any check.
        for (std::int64_t position : marked) browser.setMarked({position}, true);
        return confirm;
    }
    std::vector<std::int64_t> marked;
    bool confirm = true;
    int shown = 0;
};

// The print bench with a SQLite table "artikel" of five records linked to the label:
// name A..E, menge 1, 0, 2, 1, 3, and an EAN of 8 digits for A, of 13 for the others.
struct DatabaseBench : PrintBench {
    using Labels = std::vector<std::vector<std::pair<int, std::string>>>;

    DatabaseBench() {
        // The file lives under the bench's temporary globals directory, which is the same path
        // that window() hands to the print window.
        dataFile = globals.path() / "artikel.sqlite";
        makeSqliteFile(dataFile,
                       "CREATE TABLE artikel (name TEXT, menge TEXT, ean TEXT);"
                       "INSERT INTO artikel VALUES ('A', '1', '40123455');"
                       "INSERT INTO artikel VALUES ('B', '0', '4012345678901');"
                       "INSERT INTO artikel VALUES ('C', '2', '4012345678902');"
                       "INSERT INTO artikel VALUES ('D', '1', '4012345678903');"
                       "INSERT INTO artikel VALUES ('E', '3', '4012345678904');");
        datasource::DatabaseLink& link = label.document.databaseLink;
        link.databaseName = dataFile.string();
        link.tableOrSql = "artikel";
        link.sourceKind = datasource::storedKind(datasource::SourceKind::SqliteTable);
    }

    // A duplicated text showing the field name.
    document::TextObject& addNameField() {
        // The text starts empty, and each printed record fills it from the "name" column named in
        // Datenfeld, so the printed contents read A to E.
        document::TextObject& text = addText("", true, 3);
        text.strings.Datenfeld = "name";
        return text;
    }

    // The three strings are stored as typed, so a test can pass non-numbers such as "x", "alle" or
    // "drei" and see how printing treats them.
    void setMode(std::int32_t druckart, std::string menge, std::string first, std::string count) {
        datasource::DatabaseLink& link = label.document.databaseLink;
        link.Druckart = druckart;
        link.MengeDefinieren = std::move(menge);
        link.AbSatzDrucken = std::move(first);
        link.AnzahlSaetze = std::move(count);
    }

    // DatabaseCommands sets the dialog answer and the browser marks after building this window,
    // and it expects the next command to use them.
    print::DatabaseWindow databaseWindow() {
        return {window(), source, timer, dialog, browser, choice};
    }

    std::filesystem::path dataFile;
    // drivers is declared before source because source is built from it, and members are
    // initialised in declaration order.
    datasource::DriverRegistry drivers = datasource::standardDrivers();
    datasource::LinkedSource source{drivers};
    FakeTimer timer;
    ScriptedDialog dialog;
    ScriptedBrowser browser;
    print::RecordChoice choice;
};

// Each printer document as its labels: position and content.
inline std::vector<std::vector<std::pair<int, std::string>>> labelsPerDocument(
    const FakePrinter& printer) {
    std::vector<std::vector<std::pair<int, std::string>>> result;
    for (const FakePrinter::Document& document : printer.documents) {
        // A document with no drawn objects still gets an empty list, so the outer size always
        // equals the number of printer documents.
        auto& labels = result.emplace_back();
        for (const Drawn& drawn : drawnOn(document))
            labels.emplace_back(positionOf(drawn), drawn.content);
    }
    return result;
}

}  // namespace labrix::testing
