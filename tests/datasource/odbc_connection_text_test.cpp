#include "datasource/odbc/odbc_connection_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datasource/data_set.h"

namespace labrix::datasource {
namespace {

TEST(OdbcConnectionText, NamesTheDataSource) {
    EXPECT_EQ(dataSourceConnectionText("Lager"), "DSN=Lager");
    EXPECT_EQ(dataSourceConnectionText("Lager Nord 2"), "DSN=Lager Nord 2");
    EXPECT_EQ(dataSourceConnectionText("B\374ro"), "DSN=B\374ro");
}

TEST(OdbcConnectionText, NamesThatCouldAddAttributesAreRefused) {
    for (const std::string& name :
         std::vector<std::string>{"", "Lager;UID=sa", "Lager;Driver=MDBTools", "A=B", "{Lager}",
                                  "Lager]", "a\\b", "x@y", std::string("La\0ger", 6)})
        EXPECT_THROW(dataSourceConnectionText(name), DataSourceError) << name;
}

}  // namespace
}  // namespace labrix::datasource
