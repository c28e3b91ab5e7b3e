#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datasource/data_set.h"
#include "datasource/database_link.h"

namespace labrix::datasource {

// One kind of source (SQLite, dBase, text, ODBC, ...). Drivers are registered in a
// DriverRegistry; the first that takes a link opens it. Each driver family offers a function
// `void addXxxDrivers(DriverRegistry&)`, and standardDrivers() calls them all.
class Driver {
public:
    virtual ~Driver() = default;

    // True when the link's kind (and, for file tables, the file's type) is this driver's.
    virtual bool takes(const DatabaseLink& link) const = 0;
    // Opens the link's table or query read-only; throws DataSourceError when it cannot. SQL
    // kinds run statementOf(tableOrSql) (sql_model.h).
    virtual std::unique_ptr<DataSet> open(const DatabaseLink& link) const = 0;
    // The tables of the database the link names, without system tables, for the table list of
    // the source dialog. A file table (kind 0) is its own only table: the file name in
    // tableOrSql. Throws DataSourceError when the database cannot be read.
    virtual std::vector<std::string> tableNames(const DatabaseLink& link) const = 0;
};

class DriverRegistry {
public:
    void add(std::unique_ptr<Driver> driver);
    // The first registered driver that takes the link, or null.
    const Driver* driverFor(const DatabaseLink& link) const;

private:
    std::vector<std::unique_ptr<Driver>> drivers_;
};

// Opens the link with the first driver that takes it. Throws DataSourceError when none does
// or the source cannot be opened.
std::unique_ptr<DataSet> openDataSet(const DatabaseLink& link, const DriverRegistry& drivers);

// The tables of the link's database, by the first driver that takes it; throws DataSourceError.
std::vector<std::string> listTables(const DatabaseLink& link, const DriverRegistry& drivers);

}  // namespace labrix::datasource
