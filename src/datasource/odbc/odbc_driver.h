#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datasource/driver.h"
#include "datasource/odbc/odbc_row_source.h"
#include "datasource/source_kind.h"

namespace labrix::datasource {

// A kind of source reached through an ODBC driver: how its `databaseName` becomes a connection
// text, and whether its records can be sorted. Its `tableOrSql` is SQL text for the SQL kinds
// and a table name otherwise.
struct OdbcSourceRule {
    SourceKind kind;
    std::function<std::string(std::string_view databaseName)> connectionText;
    OdbcOrdering ordering;
};

class OdbcDriver final : public Driver {
public:
    explicit OdbcDriver(OdbcSourceRule rule);

    bool takes(const DatabaseLink& link) const override;
    std::unique_ptr<DataSet> open(const DatabaseLink& link) const override;
    std::vector<std::string> tableNames(const DatabaseLink& link) const override;

private:
    OdbcSourceRule rule_;
};

class OdbcLogins;

// Kinds 255 (a table of an alias) and 251 (SQL on an alias); an alias is an ODBC data source
// name. With logins, a data source for which a login was typed logs in with it.
void addOdbcDrivers(DriverRegistry& drivers, const OdbcLogins* logins = nullptr);

}  // namespace labrix::datasource
