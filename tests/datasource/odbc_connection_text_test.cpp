/*
 * Tests the texts that open ODBC connections. A data source name becomes a DSN attribute, and a
 * login adds UID and a brace-wrapped PWD. A name or login that could close its value early, add
 * another attribute or hold a zero byte throws DataSourceError. The last test also goes through
 * OdbcLogins, whose remembered login for a data source feeds its connectionText.
 */
#include "datasource/odbc/odbc_connection_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datasource/data_set.h"
#include "datasource/odbc/odbc_logins.h"

namespace labrix::datasource {
namespace {

TEST(OdbcConnectionText, NamesTheDataSource) {
    EXPECT_EQ(dataSourceConnectionText("Lager"), "DSN=Lager");
    EXPECT_EQ(dataSourceConnectionText("Lager Nord 2"), "DSN=Lager Nord 2");
    // Bytes above 0x7F pass through as they are.
    EXPECT_EQ(dataSourceConnectionText("B\374ro"), "DSN=B\374ro");
}

TEST(OdbcConnectionText, NamesThatCouldAddAttributesAreRefused) {
    for (const std::string& name :
         std::vector<std::string>{"", "Lager;UID=sa", "Lager;Driver=MDBTools", "A=B", "{Lager}",
                                  "Lager]", "a\\b", "x@y", std::string("La\0ger", 6)})
        EXPECT_THROW(dataSourceConnectionText(name), DataSourceError) << name;
}

TEST(OdbcConnectionText, ALoginGoesInBraces) {
    // An empty user or password leaves its attribute out. In the last case the password's closing
    // braces are doubled and the whole value is braced, while the user keeps its single '}'
    // unbraced.
    const struct {
        OdbcLogin login;
        std::string text;
    } cases[] = {
        {{"", ""}, "DSN=Lager"},
        {{"leser", ""}, "DSN=Lager;UID=leser"},
        {{"", "geheim"}, "DSN=Lager;PWD={geheim}"},
        {{"M\xFCller}", "a;b=c{d}}e"}, "DSN=Lager;UID=M\xFCller};PWD={a;b=c{d}}}}e}"},
    };
    for (const auto& c : cases) EXPECT_EQ(loginConnectionText("Lager", c.login), c.text);
}

TEST(OdbcConnectionText, ALoginThatCouldEndItsValueIsRefused) {
    for (const OdbcLogin& login :
         {OdbcLogin{"le;ser", ""}, OdbcLogin{"{leser}", ""}, OdbcLogin{std::string("a\0b", 3), ""},
          OdbcLogin{"", std::string("ge\0heim", 7)}})
        EXPECT_THROW(loginConnectionText("Lager", login), DataSourceError) << login.user;
    OdbcLogins logins;
    // The login is remembered under "Lager" but asked for as "lager", and it still throws for its
    // bad user, so the lookup ignores case. A data source with no remembered login gets the bare
    // DSN.
    logins.remember("Lager", {"x;UID=sa", ""});
    EXPECT_THROW(logins.connectionText("lager"), DataSourceError);
    EXPECT_EQ(logins.connectionText("Andere"), "DSN=Andere");
}

}  // namespace
}  // namespace labrix::datasource
