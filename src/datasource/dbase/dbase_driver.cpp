/*
 * Claims links of the file-table kind whose table name has the .DBF extension, and opens them as a
 * cursor data set over dBase rows read from the table file. The table list is only the linked
 * table itself.
 */
#include "datasource/dbase/dbase_driver.h"

#include "datasource/cursor_data_set.h"
#include "datasource/dbase/dbase_rows.h"
#include "datasource/file_table.h"
#include "datasource/source_kind.h"

namespace labrix::datasource {

namespace {

class DbaseDriver final : public Driver {
public:
    bool takes(const DatabaseLink& link) const override {
        return sourceKindOf(link.sourceKind) == SourceKind::FileTable &&
               hasExtension(link.tableOrSql, ".DBF");
    }

    std::unique_ptr<DataSet> open(const DatabaseLink& link) const override {
        return std::make_unique<CursorDataSet>(std::make_unique<DbaseRows>(fileTablePath(link)));
    }

    std::vector<std::string> tableNames(const DatabaseLink& link) const override {
        return {link.tableOrSql};
    }
};

}  // namespace

void addDbaseDrivers(DriverRegistry& registry) { registry.add(std::make_unique<DbaseDriver>()); }

}  // namespace labrix::datasource
