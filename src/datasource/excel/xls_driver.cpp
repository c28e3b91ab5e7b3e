/*
 * Registers a driver that takes links of the Excel table kind. It opens the sheet named in
 * `tableOrSql` of the workbook file in `databaseName` as a cursor data set, and lists that
 * workbook's sheets as its tables.
 */
#include "datasource/excel/xls_driver.h"

#include "datasource/cursor_data_set.h"
#include "datasource/source_kind.h"
#include "datasource/value_text.h"
#include "datasource/excel/xls_rows.h"

namespace labrix::datasource {
namespace {

class XlsDriver final : public Driver {
public:
    bool takes(const DatabaseLink& link) const override {
        return sourceKindOf(link.sourceKind) == SourceKind::ExcelTable;
    }

    std::unique_ptr<DataSet> open(const DatabaseLink& link) const override {
        return std::make_unique<CursorDataSet>(
            std::make_unique<XlsRows>(filePathOf(link.databaseName), link.tableOrSql));
    }

    std::vector<std::string> tableNames(const DatabaseLink& link) const override {
        return xlsTableNames(filePathOf(link.databaseName));
    }
};

}  // namespace

void addExcelDrivers(DriverRegistry& drivers) { drivers.add(std::make_unique<XlsDriver>()); }

}  // namespace labrix::datasource
