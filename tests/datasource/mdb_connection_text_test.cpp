#include "datasource/access/mdb_connection_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datasource/data_set.h"

namespace labrix::datasource {
namespace {

// No Access file can be made on this system, so the hand-over to the mdbtools driver is
// checked here; opening a missing file through it is in the ODBC driver tests.
TEST(MdbConnectionText, TheJetDataSourceBecomesTheDatabaseOfTheMdbToolsDriver) {
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"/daten/LAGER.MDB", "Driver=MDBTools;DBQ=/daten/LAGER.MDB"},
        {"/home/lager/Artikel Liste 2024.mdb",
         "Driver=MDBTools;DBQ=/home/lager/Artikel Liste 2024.mdb"},
        {"/daten/M\334LLER.MDB", "Driver=MDBTools;DBQ=/daten/M\334LLER.MDB"},
        {"/daten/a=b {x}.mdb", "Driver=MDBTools;DBQ=/daten/a=b {x}.mdb"},
    };
    for (const Case& c : cases) EXPECT_EQ(mdbToolsConnectionText(c.path), c.expected);
}

TEST(MdbConnectionText, PathsThatWouldEndTheDatabaseEarlyAreRefused) {
    for (const std::string& path :
         std::vector<std::string>{"", "/daten/a;Driver=PostgreSQL.mdb", "{/daten/LAGER.MDB}",
                                  std::string("/a\0b.mdb", 8)})
        EXPECT_THROW(mdbToolsConnectionText(path), DataSourceError) << path;
}

}  // namespace
}  // namespace labrix::datasource
