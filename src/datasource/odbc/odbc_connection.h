#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datasource/odbc/odbc_handle.h"

namespace labrix::datasource {

// A read-only connection through the ODBC driver manager.
class OdbcConnection {
public:
    // Connects with an ODBC connection text (code page 1252) without prompting. Throws
    // DataSourceError when the driver cannot connect.
    explicit OdbcConnection(std::string_view connectionText);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // A new statement on this connection.
    OdbcHandle newStatement() const;

    // The name in the driver's identifier quotes, quotes inside it doubled. A driver without
    // quotes gets plain identifiers only; any other name throws DataSourceError.
    std::string quoteIdentifier(std::string_view name) const;

    // Tables and views, without system tables, in the driver's order.
    std::vector<std::string> tableNames() const;

private:
    void keepSessionReadOnly();
    // The driver's answer, or the empty text when it gives none.
    std::string infoText(SQLUSMALLINT info) const;

    OdbcHandle environment_;
    OdbcHandle connection_;
    std::string identifierQuote_;
};

}  // namespace labrix::datasource
