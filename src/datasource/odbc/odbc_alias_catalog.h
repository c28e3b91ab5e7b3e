#pragma once

#include <string>
#include <vector>

#include "datasource/alias_catalog.h"

namespace labrix::datasource {

// The ODBC data source names of the driver manager (user and system ones) as aliases; the
// driver name of an alias is the name of the ODBC driver its data source uses.
class OdbcAliasCatalog final : public AliasCatalog {
public:
    std::vector<std::string> aliasNames() const override;
    std::vector<std::string> tableNames(const std::string& alias) const override;
    std::string driverName(const std::string& alias) const override;
};

}  // namespace labrix::datasource
