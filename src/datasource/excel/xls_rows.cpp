/*
 * Presents one sheet of a workbook as a row source. The constructor finds the sheet by its listed
 * or plain name and takes the field names from sheet row 0. It then fills `order_` with the sheet
 * rows that hold records. `advance`, `seek` and `text` address record positions and reach the
 * sheet through `order_`, so `orderBy` only permutes `order_`. `current_` is -1 before the first
 * record and equals `rowCount()` past the last one. After `close` drops the workbook, `text`
 * throws.
 */
#include "datasource/excel/xls_rows.h"

#include <algorithm>
#include <numeric>

#include "datasource/cp1252_case.h"
#include "datasource/data_set.h"

namespace labrix::datasource {
namespace {

// Jet names a sheet "Name$", in single quotes when the name holds blanks or signs.
std::string_view plainSheetName(std::string_view listed) {
    // "'Preise 2024$'" loses its quotes here and its "$" on the next step, leaving "Preise 2024".
    if (listed.size() >= 2 && listed.front() == '\'' && listed.back() == '\'')
        listed = listed.substr(1, listed.size() - 2);
    if (!listed.empty() && listed.back() == '$') listed.remove_suffix(1);
    return listed;
}

std::size_t sheetIndex(const XlsWorkbook& workbook, std::string_view sheet) {
    const std::vector<std::string> names = workbook.sheetNames();
    // The exact name is tried first, so a sheet whose real name ends in "$" still matches as
    // written.
    for (const std::string_view wanted : {sheet, plainSheetName(sheet)}) {
        const auto found = std::find(names.begin(), names.end(), wanted);
        if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    }
    throw DataSourceError("the workbook has no sheet " + std::string(sheet));
}

int kindRank(XlsCell::Kind kind) {
    switch (kind) {
        case XlsCell::Kind::Empty:
            return 0;
        case XlsCell::Kind::Number:
            return 1;
        case XlsCell::Kind::DateTime:
            return 2;
        case XlsCell::Kind::Text:
            return 3;
    }
    // A value outside the listed kinds ranks as text.
    return 3;
}

bool sortsBefore(const XlsCell& a, const XlsCell& b) {
    if (a.kind != b.kind) return kindRank(a.kind) < kindRank(b.kind);
    switch (a.kind) {
        case XlsCell::Kind::Number:
            return a.number < b.number;
        case XlsCell::Kind::DateTime:
            // Dates and times are held in ISO form, so their text order is their time order.
            return a.text < b.text;
        case XlsCell::Kind::Text: {
            const std::string upperA = upperCp1252(a.text);
            const std::string upperB = upperCp1252(b.text);
            // Texts that are equal apart from case fall back to an exact byte comparison, which
            // keeps the order strict.
            return upperA != upperB ? upperA < upperB : a.text < b.text;
        }
        case XlsCell::Kind::Empty:
            break;
    }
    return false;
}

}  // namespace

XlsRows::XlsRows(const std::filesystem::path& file, std::string_view sheet)
    : workbook_(std::make_unique<XlsWorkbook>(file)) {
    workbook_->selectSheet(sheetIndex(*workbook_, sheet));
    if (workbook_->rowCount() == 0) return;  // an empty sheet: no fields, no records
    for (std::size_t column = 0; column < workbook_->columnCount(); ++column) {
        std::string name = cellText(workbook_->cell(0, column));
        // An empty heading in the third column gives "F3".
        if (name.empty()) name.append("F").append(std::to_string(column + 1));
        names_.push_back(std::move(name));
    }
    // Row 0 holds the headings, so a sheet of 5 rows yields `order_` {1, 2, 3, 4}.
    order_.resize(workbook_->rowCount() - 1);
    std::iota(order_.begin(), order_.end(), std::size_t{1});
}

bool XlsRows::advance() {
    // Stops at `rowCount()`, so repeated calls past the end keep returning false without counting
    // further.
    if (current_ < rowCount()) ++current_;
    return current_ < rowCount();
}

bool XlsRows::seek(std::int64_t row) {
    if (row < 0 || row >= rowCount()) return false;
    current_ = row;
    return true;
}

std::string XlsRows::text(std::size_t column) {
    if (!workbook_) throw DataSourceError("the workbook is closed");
    // Before the first record, past the last one, or beyond the last field, the result is the
    // empty text.
    if (current_ < 0 || current_ >= rowCount() || column >= names_.size()) return {};
    return cellText(workbook_->cell(order_[static_cast<std::size_t>(current_)], column));
}

bool XlsRows::orderBy(std::size_t column) {
    if (!workbook_ || column >= names_.size()) return false;
    // Keys are indexed by sheet row. Slot 0, the heading row, stays empty and is never compared.
    std::vector<XlsCell> keys(workbook_->rowCount());
    for (const std::size_t row : order_) keys[row] = workbook_->cell(row, column);
    // Resetting to sheet order before the stable sort makes ties keep their sheet order rather
    // than the order left by an earlier sort.
    std::iota(order_.begin(), order_.end(), std::size_t{1});
    std::stable_sort(order_.begin(), order_.end(), [&keys](std::size_t a, std::size_t b) {
        return sortsBefore(keys[a], keys[b]);
    });
    current_ = -1;
    return true;
}

std::vector<std::string> xlsTableNames(const std::filesystem::path& file) {
    std::vector<std::string> names = XlsWorkbook(file).sheetNames();
    // `sheetIndex` strips this "$" again when the name comes back as a table name.
    for (std::string& name : names) name += '$';
    return names;
}

}  // namespace labrix::datasource
