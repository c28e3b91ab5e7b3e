/*
 * Registers the driver for delimited text files. A link of kind 0 whose file name ends in .TXT or
 * .CSV opens as a CursorDataSet over TextRows, and textTableFormat reports the detected format for
 * such a link.
 */
#include "datasource/text/text_driver.h"

#include "datasource/cursor_data_set.h"
#include "datasource/file_table.h"
#include "datasource/source_kind.h"
#include "datasource/text/text_rows.h"

namespace labrix::datasource {

namespace {

bool isTextTable(const DatabaseLink& link) {
    return sourceKindOf(link.sourceKind) == SourceKind::FileTable &&
           (hasExtension(link.tableOrSql, ".TXT") || hasExtension(link.tableOrSql, ".CSV"));
}

class TextDriver final : public Driver {
public:
    bool takes(const DatabaseLink& link) const override { return isTextTable(link); }

    std::unique_ptr<DataSet> open(const DatabaseLink& link) const override {
        return std::make_unique<CursorDataSet>(std::make_unique<TextRows>(fileTablePath(link)));
    }

    std::vector<std::string> tableNames(const DatabaseLink& link) const override {
        // A text file holds one table, named by the link's own file name.
        return {link.tableOrSql};
    }
};

}  // namespace

void addTextDrivers(DriverRegistry& registry) { registry.add(std::make_unique<TextDriver>()); }

std::optional<TextFormat> textTableFormat(const DatabaseLink& link) {
    if (!isTextTable(link)) return std::nullopt;
    try {
        // Reads the whole file to detect the format; a file that cannot be opened gives nothing
        // instead of throwing.
        return textFileFormat(fileTablePath(link));
    } catch (const DataSourceError&) {
        return std::nullopt;
    }
}

}  // namespace labrix::datasource
