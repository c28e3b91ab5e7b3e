#pragma once

#include "evaluation/variable_print.h"
#include "print/database_window.h"

namespace labrix::print {

// The menu commands of database printing on the active label window. The two prints act only
// when its data source is open; "Sätze wählen" says when there is none.
void printDatabaseFromPageStart(DatabaseWindow& window);    // "Seiten-Anfang"
void printDatabaseFromChosenLabel(DatabaseWindow& window);  // "Startetikett wählen"
void printChosenRecordsCommand(DatabaseWindow& window);     // "Sätze wählen"

// A label window's printing as the variable print uses it.
class WindowPrinting final : public variables::LabelPrinting {
public:
    explicit WindowPrinting(DatabaseWindow& window) : window_(window) {}
    bool hasDataSource() override;
    bool printChosenRecords() override;
    void printWithDialog() override;
    void printWithoutDialog(std::int32_t quantity) override;

private:
    DatabaseWindow& window_;
};

}  // namespace labrix::print
