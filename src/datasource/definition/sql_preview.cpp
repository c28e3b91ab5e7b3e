/*
 * Runs a statement for the SQL editor's test on a copy of the source link and gathers its field
 * names and up to the given number of rows.
 */
#include "datasource/definition/sql_preview.h"

namespace labrix::datasource {

SqlPreview previewSql(const DatabaseLink& source, std::string_view sql,
                      const DriverRegistry& drivers, std::int64_t rows) {
    DatabaseLink query = source;
    query.tableOrSql = std::string(sql);
    const std::unique_ptr<DataSet> records = openDataSet(query, drivers);
    SqlPreview preview{records->fieldNames(), records->readRows(0, rows)};
    // The data set is closed once its rows have been copied into the preview.
    records->close();
    return preview;
}

}  // namespace labrix::datasource
