#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace labrix::datasource {

// A user name and password for an ODBC data source, as typed in (code page 1252).
struct OdbcLogin {
    std::string user;
    std::string password;
};

// The logins typed for ODBC data sources during one run of the program. They are held in
// memory only and never reach a label file or the settings: a label names its data source, and
// the data source's own definition says how to log in unless a login was typed in this run.
// Used from the designer's thread and the sessions' job threads alike.
class OdbcLogins {
public:
    // An empty user name and password forgets the data source's login.
    void remember(std::string_view dataSource, const OdbcLogin& login);
    std::optional<OdbcLogin> loginFor(std::string_view dataSource) const;

    // The connection text of the data source (dataSourceConnectionText) with its login, if one
    // was typed. Throws DataSourceError as that does, and for a login the driver cannot be given.
    std::string connectionText(std::string_view dataSource) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, OdbcLogin, std::less<>> logins_;  // by the name as upper case
};

// The connection text of the data source with the login's user name and password. Throws
// DataSourceError for a user name that could end its value in the text (a semicolon, a leading
// brace) and for a zero byte in either.
std::string loginConnectionText(std::string_view dataSource, const OdbcLogin& login);

}  // namespace labrix::datasource
