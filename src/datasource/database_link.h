#pragma once

#include <cstdint>
#include <string>

namespace labrix::datasource {

// The data source a label is linked to and how its records are printed (record D of a label
// file). Texts are code page 1252.
struct DatabaseLink {
    std::string databaseName;
    std::string tableOrSql;
    std::uint8_t sourceKind = 0;
    std::string MengeDefinieren;  // quantity, or the field holding it (print mode 2)
    std::int32_t Druckart = 0;    // print mode 0..3
    bool DatenAutomatisch = false;
    std::string AbSatzDrucken;    // first record to print, as typed
    std::string AnzahlSaetze;     // number of records to print, as typed

    bool operator==(const DatabaseLink&) const = default;
};

}  // namespace labrix::datasource
