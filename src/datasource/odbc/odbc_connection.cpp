/*
 * Opens a read-only ODBC connection for listing tables, quoting identifiers and making statements.
 * The constructor asks for read-only access and connects without prompting. It then reads the
 * driver's identifier quote and, for servers listed in `kReadOnlySessions`, runs a statement that
 * makes the session read-only. If either of those last two steps throws, it disconnects before
 * rethrowing. `connection_` is declared after `environment_`, so the connection handle is freed
 * before its environment.
 */
#include "datasource/odbc/odbc_connection.h"

#include <sqlext.h>

#include <algorithm>
#include <array>

#include "datasource/data_set.h"
#include "datasource/odbc/odbc_statement.h"
#include "datasource/odbc/odbc_wide_text.h"

namespace labrix::datasource {
namespace {

// Only ASCII letters, digits and "_" pass, with no leading digit: "Preise_2024" passes, "Preise
// 2024" and "2024" do not.
bool isPlainIdentifier(std::string_view name) {
    const auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    return !name.empty() && isLetter(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

// Servers whose driver ignores the read-only access mode, with the statement that makes the
// session read-only on the server itself.
struct ReadOnlySession {
    std::string_view dbmsName;
    std::string_view statement;
};
// `keepSessionReadOnly` compares each `dbmsName` here with the driver's reported DBMS name
// exactly.
constexpr std::array kReadOnlySessions = {
    ReadOnlySession{"PostgreSQL", "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"},
};

}  // namespace

OdbcConnection::OdbcConnection(std::string_view connectionText)
    : environment_(newOdbcEnvironment()), connection_(SQL_HANDLE_DBC, environment_.get()) {
    // A driver that cannot honour the access mode still connects; see keepSessionReadOnly().
    SQLSetConnectAttrW(connection_.get(), SQL_ATTR_ACCESS_MODE,
                       reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    std::vector<SQLWCHAR> text = toOdbcText(connectionText);
    checkOdbc(SQLDriverConnectW(connection_.get(), nullptr, text.data(),
                                static_cast<SQLSMALLINT>(text.size() - 1), nullptr, 0, nullptr,
                                SQL_DRIVER_NOPROMPT),
              connection_, "connecting");
    try {
        identifierQuote_ = infoText(SQL_IDENTIFIER_QUOTE_CHAR);
        keepSessionReadOnly();
    } catch (const DataSourceError&) {
        SQLDisconnect(connection_.get());
        throw;
    }
}

OdbcConnection::~OdbcConnection() { SQLDisconnect(connection_.get()); }

OdbcHandle OdbcConnection::newStatement() const {
    return OdbcHandle(SQL_HANDLE_STMT, connection_.get());
}

std::string OdbcConnection::infoText(SQLUSMALLINT info) const {
    std::array<SQLWCHAR, 256> buffer{};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(connection_.get(), info, buffer.data(),
                                   static_cast<SQLSMALLINT>(sizeof buffer), &length)))
        return {};
    const std::size_t units = std::min<std::size_t>(
        static_cast<std::size_t>(length) / sizeof(SQLWCHAR), buffer.size() - 1);
    return fromOdbcText(buffer.data(), units);
}

void OdbcConnection::keepSessionReadOnly() {
    const std::string dbms = infoText(SQL_DBMS_NAME);
    for (const ReadOnlySession& session : kReadOnlySessions) {
        if (dbms != session.dbmsName) continue;
        const OdbcHandle statement = newStatement();
        // A failure throws `DataSourceError`, which the constructor answers by disconnecting.
        executeStatement(statement, session.statement);
    }
}

std::string OdbcConnection::quoteIdentifier(std::string_view name) const {
    // A zero byte is refused before either way of quoting is tried.
    if (name.find('\0') != std::string_view::npos)
        throw DataSourceError("identifier holds a zero byte");
    // A blank is how a driver says it has no identifier quotes.
    if (identifierQuote_.empty() || identifierQuote_ == " ") {
        if (!isPlainIdentifier(name))
            throw DataSourceError("the driver cannot quote the identifier " + std::string(name));
        return std::string(name);
    }
    std::string quoted = identifierQuote_;
    for (std::size_t at = 0; at < name.size();) {
        // Quotes of any length are doubled: with quote `"`, the name `Ab"c` becomes `"Ab""c"`.
        if (name.substr(at, identifierQuote_.size()) == identifierQuote_) {
            quoted += identifierQuote_ + identifierQuote_;
            at += identifierQuote_.size();
        } else {
            quoted += name[at++];
        }
    }
    return quoted + identifierQuote_;
}

std::vector<std::string> OdbcConnection::tableNames() const {
    const OdbcHandle statement = newStatement();
    std::vector<SQLWCHAR> anyName = toOdbcText("%");
    std::vector<SQLWCHAR> types = toOdbcText("TABLE,VIEW");
    // Null catalog and schema with "%" as the name pattern ask for every table and view the driver
    // lists.
    checkOdbc(SQLTablesW(statement.get(), nullptr, 0, nullptr, 0, anyName.data(), SQL_NTS,
                         types.data(), SQL_NTS),
              statement, "listing the tables");
    std::vector<std::string> names;
    while (fetchRow(statement)) {
        // Columns 3 and 4 of an `SQLTables` result are the table name and the table type.
        std::string name = columnText(statement, 3);
        // Some drivers list every kind whatever was asked, so the kind is checked again here.
        const std::string type = columnText(statement, 4);
        if ((type == "TABLE" || type == "VIEW") &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace labrix::datasource
