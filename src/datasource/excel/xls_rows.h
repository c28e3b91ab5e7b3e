#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datasource/row_source.h"
#include "datasource/excel/xls_workbook.h"

namespace labrix::datasource {

// The records of one sheet of a workbook: the first row names the fields (an empty heading
// gives "F" and the column number, as Jet names it), every further row is a record. The
// workbook is in memory anyway, so rows are reached directly and can be sorted.
class XlsRows final : public RowSource {
public:
    // The sheet may be named as Jet lists it ("Artikel$", or "'Preise 2024$'") or plainly.
    // Throws DataSourceError when the workbook cannot be read or has no such sheet.
    XlsRows(const std::filesystem::path& file, std::string_view sheet);

    const std::vector<std::string>& fieldNames() const override { return names_; }
    void rewind() override { current_ = -1; }
    bool advance() override;
    std::string text(std::size_t column) override;
    std::int64_t rowCount() override { return static_cast<std::int64_t>(order_.size()); }
    void close() override { workbook_.reset(); }

    bool seeksDirectly() const override { return true; }
    bool seek(std::int64_t row) override;
    // Empty cells first, then numbers by value, dates and times by time, texts without regard
    // to case; rows that compare equal keep their order in the sheet.
    bool orderBy(std::size_t column) override;

private:
    std::unique_ptr<XlsWorkbook> workbook_;
    std::vector<std::string> names_;
    std::vector<std::size_t> order_;  // the sheet row of each record, in the current order
    std::int64_t current_ = -1;
};

// The sheets of a workbook as Jet lists them: the sheet name followed by "$".
std::vector<std::string> xlsTableNames(const std::filesystem::path& file);

}  // namespace labrix::datasource
