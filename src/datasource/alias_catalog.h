#pragma once

#include <string>
#include <vector>

namespace labrix::datasource {

// The named sources of the machine ("Über Alias"): here the ODBC data source names.
class AliasCatalog {
public:
    virtual ~AliasCatalog() = default;

    virtual std::vector<std::string> aliasNames() const = 0;
    // Tables of the alias without system tables; empty when the alias cannot be reached.
    virtual std::vector<std::string> tableNames(const std::string& alias) const = 0;
    // Name of the alias's driver, e.g. one containing "Firebird"; empty when unknown.
    virtual std::string driverName(const std::string& alias) const = 0;
};

}  // namespace labrix::datasource
