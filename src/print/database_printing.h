#pragma once

#include <cstdint>

#include "print/database_window.h"

namespace labrix::print {

// Prints the records of the label's data source by its print mode (`Druckart`), each record
// after the previous one on the same sheet from the 0-based start position: the texts and
// barcodes of source "Datenbank" take the record's fields, then the print job prints the
// record's quantity (quantity, when not 0, for every record). With chosenOnly only the records
// of the last record choice print. The automatic-print timer is stopped and the print lock held
// meanwhile. A failed print job ends the database print: no later record goes on a sheet whose
// earlier labels were discarded. A cancel is looked at before each record, as in the print job.
void printDatabaseRecords(DatabaseWindow& window, std::int32_t start, bool chosenOnly,
                          std::int32_t quantity);

// "Startetikett wählen": asks for the start position and turn when any object is duplicated.
void printDatabaseFromStartLabel(DatabaseWindow& window);

// "Sätze wählen": the records are chosen in the record browser and printed with the print
// dialog's quantity. True when the browser was confirmed.
bool printChosenRecords(DatabaseWindow& window);

}  // namespace labrix::print
