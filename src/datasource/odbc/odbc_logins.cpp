#include "datasource/odbc/odbc_logins.h"

#include "datasource/cp1252_case.h"
#include "datasource/data_set.h"
#include "datasource/odbc/odbc_connection_text.h"

namespace labrix::datasource {

namespace {

// A value in braces may hold semicolons and equals signs; a closing brace or a zero byte would
// end it early and let the rest of the value be read as attributes of their own.
std::string braced(std::string_view value, std::string_view what) {
    constexpr std::string_view kEndsValue{"}\0", 2};
    if (value.find_first_of(kEndsValue) != std::string_view::npos)
        throw DataSourceError("the " + std::string(what) + " cannot be given to the driver");
    return "{" + std::string(value) + "}";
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
    if (!login.user.empty()) text += ";UID=" + braced(login.user, "user name");
    if (!login.password.empty()) text += ";PWD=" + braced(login.password, "password");
    return text;
}

}  // namespace labrix::datasource
