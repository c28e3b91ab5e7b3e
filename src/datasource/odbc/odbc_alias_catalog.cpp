/*
 * Treats the driver manager's ODBC data sources as aliases. `dataSources` walks the list with
 * `SQLDataSourcesW`, fetching first and then next until the call stops succeeding, and collects
 * each name with its driver description. Each lookup fetches the list afresh. Listing tables opens
 * a short-lived connection and turns any `DataSourceError` into an empty list.
 * `odbcConnectionProblem` connects only to learn whether that works.
 */
#include "datasource/odbc/odbc_alias_catalog.h"

#include <sqlext.h>

#include <algorithm>
#include <array>
#include <utility>

#include "datasource/cp1252_case.h"
#include "datasource/data_set.h"
#include "datasource/odbc/odbc_connection.h"
#include "datasource/odbc/odbc_connection_text.h"
#include "datasource/odbc/odbc_handle.h"
#include "datasource/odbc/odbc_wide_text.h"

namespace labrix::datasource {
namespace {

struct DataSourceEntry {
    std::string name;
    std::string driver;
};

std::vector<DataSourceEntry> dataSources() {
    const OdbcHandle environment = newOdbcEnvironment();
    std::vector<DataSourceEntry> entries;
    std::array<SQLWCHAR, SQL_MAX_DSN_LENGTH + 1> name{};
    std::array<SQLWCHAR, 512> driver{};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT driverLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDataSourcesW(
        environment.get(), direction, name.data(), static_cast<SQLSMALLINT>(name.size()),
        &nameLength, driver.data(), static_cast<SQLSMALLINT>(driver.size()), &driverLength))) {
        const auto units = [](SQLSMALLINT length, std::size_t capacity) {
            // The reported length can exceed the buffer when the text was cut, so it is clamped. A
            // 600-unit driver name gives 511 units.
            return std::min(static_cast<std::size_t>(length), capacity - 1);
        };
        entries.push_back({fromOdbcText(name.data(), units(nameLength, name.size())),
                           fromOdbcText(driver.data(), units(driverLength, driver.size()))});
        direction = SQL_FETCH_NEXT;
    }
    return entries;
}

}  // namespace

std::vector<std::string> OdbcAliasCatalog::aliasNames() const {
    std::vector<std::string> names;
    // A name defined for the user and for the system is one alias; the user's one is used.
    for (DataSourceEntry& entry : dataSources())
        if (std::find(names.begin(), names.end(), entry.name) == names.end())
            names.push_back(std::move(entry.name));
    return names;
}

std::vector<std::string> OdbcAliasCatalog::tableNames(const std::string& alias) const {
    try {
        // With logins, the logins build the connection text; otherwise it is the plain data source
        // name text.
        const std::string text = logins_ != nullptr ? logins_->connectionText(alias)
                                                    : dataSourceConnectionText(alias);
        return OdbcConnection(text).tableNames();
    } catch (const DataSourceError&) {
        return {};
    }
}

std::string OdbcAliasCatalog::driverName(const std::string& alias) const {
    for (DataSourceEntry& entry : dataSources())
        if (equalsIgnoringCase(entry.name, alias)) return std::move(entry.driver);
    return {};
}

std::optional<std::string> odbcConnectionProblem(const std::string& dataSource,
                                                 const OdbcLogin& login) {
    try {
        // The connection goes out of scope at the end of the try block, so it is disconnected
        // again at once.
        const OdbcConnection connection(loginConnectionText(dataSource, login));
    } catch (const DataSourceError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace labrix::datasource
