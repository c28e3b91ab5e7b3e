#include "datasource/odbc/odbc_logins.h"

#include "datasource/cp1252_case.h"
#include "datasource/data_set.h"
#include "datasource/odbc/odbc_connection_text.h"

namespace labrix::datasource {

namespace {

// A password goes in braces with its closing braces doubled, so that it may hold any character
// but the zero byte.
std::string bracedPassword(std::string_view password) {
    if (password.find('\0') != std::string_view::npos)
        throw DataSourceError("the password cannot be given to the driver");
    std::string text = "{";
    for (const char c : password) text += c == '}' ? std::string("}}") : std::string(1, c);
    return text + "}";
}

// Drivers take a user name as written (the PostgreSQL driver keeps braces as part of it), so a
// character that would end it or start a braced value is refused.
std::string plainUser(std::string_view user) {
    constexpr std::string_view kEndsValue{";\0", 2};
    if (user.front() == '{' || user.find_first_of(kEndsValue) != std::string_view::npos)
        throw DataSourceError("the user name cannot be given to the driver");
    return std::string(user);
}

}  // namespace

void OdbcLogins::remember(std::string_view dataSource, const OdbcLogin& login) {
    const std::scoped_lock lock(mutex_);
    if (login.user.empty() && login.password.empty())
        logins_.erase(upperCp1252(dataSource));
    else
        logins_.insert_or_assign(upperCp1252(dataSource), login);
}

std::optional<OdbcLogin> OdbcLogins::loginFor(std::string_view dataSource) const {
    const std::scoped_lock lock(mutex_);
    const auto found = logins_.find(upperCp1252(dataSource));
    if (found == logins_.end()) return std::nullopt;
    return found->second;
}

std::string OdbcLogins::connectionText(std::string_view dataSource) const {
    const std::optional<OdbcLogin> login = loginFor(dataSource);
    return login ? loginConnectionText(dataSource, *login) : dataSourceConnectionText(dataSource);
}

std::string loginConnectionText(std::string_view dataSource, const OdbcLogin& login) {
    std::string text = dataSourceConnectionText(dataSource);
    if (!login.user.empty()) text += ";UID=" + plainUser(login.user);
    if (!login.password.empty()) text += ";PWD=" + bracedPassword(login.password);
    return text;
}

}  // namespace labrix::datasource
