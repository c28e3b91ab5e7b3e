#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace labrix::datasource {

// The value of one cell: numbers keep their value so that they sort as numbers; texts, dates
// and times are code page 1252 text (dates and times in their ISO form, which sorts by time).
struct XlsCell {
    enum class Kind { Empty, Number, Text, DateTime };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;
};

// An Excel 97-2003 workbook (.XLS, .XLT) read through FreeXL, which holds the whole file in
// memory while it is open. One sheet at a time is the active one.
class XlsWorkbook {
public:
    // Throws DataSourceError when the file cannot be read as a workbook.
    explicit XlsWorkbook(const std::filesystem::path& file);
    ~XlsWorkbook();
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    // Names of the sheets in workbook order, code page 1252.
    std::vector<std::string> sheetNames() const;

    // Makes the sheet with that index active; throws DataSourceError.
    void selectSheet(std::size_t index);
    std::size_t rowCount() const { return rows_; }
    std::size_t columnCount() const { return columns_; }
    // A cell of the active sheet (0-based); throws DataSourceError when it cannot be read.
    XlsCell cell(std::size_t row, std::size_t column) const;

private:
    const void* handle_ = nullptr;
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
};

// A cell as the program shows field values: numbers as floatText writes them, dates and times
// as dateTimeText writes them, an empty cell as the empty text.
std::string cellText(const XlsCell& cell);

}  // namespace labrix::datasource
