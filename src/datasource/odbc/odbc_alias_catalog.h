#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datasource/alias_catalog.h"
#include "datasource/odbc/odbc_logins.h"

namespace labrix::datasource {

// The ODBC data source names of the driver manager (user and system ones) as aliases; the
// driver name of an alias is the name of the ODBC driver its data source uses. With logins, a
// data source for which a login was typed logs in with it to list its tables.
class OdbcAliasCatalog final : public AliasCatalog {
public:
    explicit OdbcAliasCatalog(const OdbcLogins* logins = nullptr) : logins_(logins) {}

    std::vector<std::string> aliasNames() const override;
    std::vector<std::string> tableNames(const std::string& alias) const override;
    std::string driverName(const std::string& alias) const override;

private:
    const OdbcLogins* logins_;
};

// Connects to the data source with the login and disconnects again: nothing when that worked,
// else the driver's reason for the user to read (code page 1252).
std::optional<std::string> odbcConnectionProblem(const std::string& dataSource,
                                                 const OdbcLogin& login);

}  // namespace labrix::datasource
