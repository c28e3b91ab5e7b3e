/*
 * Wraps a FreeXL handle. The constructor opens the file, `selectSheet` activates a sheet and
 * caches its size, and `cell` reads one value of the active sheet into an `XlsCell`. Every FreeXL
 * result other than `FREEXL_OK` becomes a `DataSourceError` naming the action and the result code.
 * Sheet names and cell texts are converted from UTF-8 to code page 1252, while date and time texts
 * are kept as FreeXL gives them. `cellText` then renders a cell as field values are shown.
 */
#include "datasource/excel/xls_workbook.h"

#include <freexl.h>

#include "base/cp1252.h"
#include "datasource/data_set.h"
#include "datasource/date_time_text.h"
#include "datasource/value_text.h"

namespace labrix::datasource {
namespace {

// The message reads, for example, "Excel workbook: reading a cell failed (" followed by the code
// and ")".
void checkFreexl(int result, const char* action) {
    if (result != FREEXL_OK)
        throw DataSourceError(std::string("Excel workbook: ") + action + " failed (" +
                              std::to_string(result) + ")");
}

// A null pointer becomes the empty text, so the conversion is never handed null.
std::string_view textOf(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

XlsWorkbook::XlsWorkbook(const std::filesystem::path& file) {
    const int opened = freexl_open(file.c_str(), &handle_);
    if (opened != FREEXL_OK) {
        // FreeXL wants its handle closed even when opening failed.
        freexl_close(handle_);
        // Cleared so the destructor does not close the handle a second time.
        handle_ = nullptr;
        checkFreexl(opened, "opening");
    }
}

XlsWorkbook::~XlsWorkbook() {
    if (handle_ != nullptr) freexl_close(handle_);
}

std::vector<std::string> XlsWorkbook::sheetNames() const {
    unsigned int count = 0;
    checkFreexl(freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count), "counting the sheets");
    std::vector<std::string> names;
    for (unsigned int index = 0; index < count; ++index) {
        const char* name = nullptr;
        checkFreexl(freexl_get_worksheet_name(handle_, static_cast<unsigned short>(index), &name),
                    "naming a sheet");
        names.push_back(base::utf8ToCp1252(textOf(name)));
    }
    return names;
}

void XlsWorkbook::selectSheet(std::size_t index) {
    checkFreexl(freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)),
                "choosing a sheet");
    unsigned int rows = 0;
    unsigned short columns = 0;
    checkFreexl(freexl_worksheet_dimensions(handle_, &rows, &columns), "measuring a sheet");
    // Cached so that `rowCount` and `columnCount` need no FreeXL call. They stay 0 until a sheet
    // is selected.
    rows_ = rows;
    columns_ = columns;
}

XlsCell XlsWorkbook::cell(std::size_t row, std::size_t column) const {
    FreeXL_CellValue value{};
    checkFreexl(freexl_get_cell_value(handle_, static_cast<unsigned int>(row),
                                      static_cast<unsigned short>(column), &value),
                "reading a cell");
    switch (value.type) {
        case FREEXL_CELL_INT:
            // Integers are widened to double so that every number sorts and prints through the one
            // `number` field.
            return {XlsCell::Kind::Number, static_cast<double>(value.value.int_value), {}};
        case FREEXL_CELL_DOUBLE:
            return {XlsCell::Kind::Number, value.value.double_value, {}};
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return {XlsCell::Kind::Text, 0, base::utf8ToCp1252(textOf(value.value.text_value))};
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            // Date and time text is kept unconverted; `cellText` later formats it with
            // `dateTimeText`.
            return {XlsCell::Kind::DateTime, 0, std::string(textOf(value.value.text_value))};
        default:
            // Any other cell type, an empty cell among them, becomes an Empty cell.
            return {};
    }
}

std::string cellText(const XlsCell& cell) {
    switch (cell.kind) {
        case XlsCell::Kind::Number:
            return floatText(cell.number);
        case XlsCell::Kind::Text:
            return cell.text;
        case XlsCell::Kind::DateTime:
            return dateTimeText(cell.text);
        case XlsCell::Kind::Empty:
            break;
    }
    return {};
}

}  // namespace labrix::datasource
