/*
 * Presents a forward-reading RowSource as a data set with a current record, bookmarks and random
 * access. current_ is the record callers see, and sourceRow_ is the row the source really stands
 * on, so readRows and locate can move the source without moving the current record. Every data
 * access first calls placeSourceOn to bring the source back in line. count_ caches the record
 * count, either asked of the source or learned when reading runs past the end.
 */
#include "datasource/cursor_data_set.h"

#include <algorithm>

#include "datasource/cp1252_case.h"

namespace labrix::datasource {

namespace {

// How far ahead a source that seeks is still stepped to.
constexpr std::int64_t kStepsRatherThanSeek = 256;

}  // namespace

// Matching uses the code page 1252 upper case, so accented letters also match across case; the
// first of repeated names wins.
std::optional<std::size_t> findField(const std::vector<std::string>& names, std::string_view name) {
    const auto matches = [name](const std::string& candidate) {
        return equalsIgnoringCase(candidate, name);
    };
    const auto found = std::find_if(names.begin(), names.end(), matches);
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

CursorDataSet::CursorDataSet(std::unique_ptr<RowSource> rows) : rows_(std::move(rows)) { first(); }

bool CursorDataSet::isOpen() const { return rows_ != nullptr; }

void CursorDataSet::close() {
    // Closes the source before releasing it; afterwards every navigation call returns early.
    if (rows_) rows_->close();
    rows_.reset();
    current_.reset();
    sourceRow_.reset();
    count_.reset();
    eof_ = true;
}

void CursorDataSet::first() {
    if (!rows_) return;
    rows_->rewind();
    if (rows_->advance()) {
        current_ = 0;
        sourceRow_ = 0;
        eof_ = false;
    } else {
        current_.reset();
        sourceRow_.reset();
        count_ = 0;
        eof_ = true;
    }
}

void CursorDataSet::next() { moveForward(1); }

void CursorDataSet::moveBy(std::int64_t count) {
    if (!current_ || count == 0) return;
    if (count > 0) {
        moveForward(count);
        return;
    }
    // Moving back stops at record 0, e.g. current 2 and count -5 give target 0. eof is cleared
    // even when placing fails and the current record stays.
    const std::int64_t target = std::max<std::int64_t>(0, *current_ + count);
    if (placeSourceOn(target)) current_ = target;
    eof_ = false;
}

void CursorDataSet::moveForward(std::int64_t count) {
    if (!current_) return;
    // A seeking source jumps to the target. If that row is missing, the last record becomes
    // current, e.g. current 3 and count 10 on five records give max(3, 4) = 4.
    if (rows_->seeksDirectly()) {
        const std::int64_t target = *current_ + count;
        if (placeSourceOn(target)) {
            current_ = target;
        } else {
            current_ = std::max<std::int64_t>(*current_, recordCount() - 1);
            eof_ = true;
        }
        return;
    }
    if (!placeSourceOn(*current_)) return;
    for (std::int64_t step = 0; step < count; ++step) {
        if (!rows_->advance()) {
            // The last record stays current; the source is placed on it again when read.
            count_ = *current_ + 1;
            sourceRow_.reset();
            eof_ = true;
            return;
        }
        ++*current_;
        sourceRow_ = current_;
    }
}

bool CursorDataSet::placeSourceOn(std::int64_t row) {
    if (sourceRow_ == row) return true;
    const bool ahead = sourceRow_ && *sourceRow_ < row;
    // Short forward gaps are stepped: from row 10 to 200 the gap of 190 is within 256, so advance
    // runs 190 times. A larger gap on a seeking source, any backward move, or an unknown source
    // row goes through seek instead.
    if (ahead && (!rows_->seeksDirectly() || row - *sourceRow_ <= kStepsRatherThanSeek)) {
        while (*sourceRow_ < row) {
            if (!rows_->advance()) {
                sourceRow_.reset();
                return false;
            }
            ++*sourceRow_;
        }
        return true;
    }
    if (rows_->seek(row)) {
        sourceRow_ = row;
        return true;
    }
    sourceRow_.reset();
    return false;
}

bool CursorDataSet::eof() const { return eof_; }

std::int64_t CursorDataSet::recordCount() {
    if (!rows_) return 0;
    if (!count_) count_ = rows_->rowCount();
    return *count_;
}

const std::vector<std::string>& CursorDataSet::fieldNames() const {
    static const std::vector<std::string> none;
    return rows_ ? rows_->fieldNames() : none;
}

std::optional<std::string> CursorDataSet::fieldText(std::string_view name) {
    if (!current_) return std::nullopt;
    const auto column = findField(rows_->fieldNames(), name);
    // readRows or locate may have moved the source, so it is placed back on the current record
    // before the value is read.
    if (!column || !placeSourceOn(*current_)) return std::nullopt;
    return rows_->text(*column);
}

std::optional<Bookmark> CursorDataSet::bookmark() const {
    if (!current_) return std::nullopt;
    return Bookmark{*current_};
}

bool CursorDataSet::gotoBookmark(Bookmark bookmark) {
    if (!current_ || bookmark.position < 0 || !placeSourceOn(bookmark.position)) return false;
    current_ = bookmark.position;
    eof_ = false;
    return true;
}

bool CursorDataSet::sortBy(std::string_view field) {
    if (!rows_) return false;
    const auto column = findField(rows_->fieldNames(), field);
    if (!column || !rows_->orderBy(*column)) return false;
    first();
    return true;
}

bool CursorDataSet::locate(std::string_view field, std::string_view value) {
    if (!current_) return false;
    const auto column = findField(rows_->fieldNames(), field);
    if (!column) return false;
    // The scan restarts at row 0, so the first match in the whole order wins wherever the current
    // record is; without a match only the source position is forgotten.
    rows_->rewind();
    sourceRow_.reset();
    for (std::int64_t row = 0; rows_->advance(); ++row) {
        sourceRow_ = row;
        if (rows_->text(*column) == value) {
            current_ = row;
            eof_ = false;
            return true;
        }
    }
    sourceRow_.reset();
    return false;
}

std::vector<std::vector<std::string>> CursorDataSet::readRows(std::int64_t first,
                                                              std::int64_t count) {
    std::vector<std::vector<std::string>> read;
    // Reads rows first to first + count - 1 without touching current_, e.g. first 5 and count 3
    // read rows 5, 6 and 7. Running out early also fixes the record count.
    if (!current_ || first < 0 || count <= 0 || !placeSourceOn(first)) return read;
    const std::size_t columns = rows_->fieldNames().size();
    for (std::int64_t row = first;;) {
        std::vector<std::string>& values = read.emplace_back();
        values.reserve(columns);
        for (std::size_t column = 0; column < columns; ++column)
            values.push_back(rows_->text(column));
        if (++row == first + count) break;
        if (!rows_->advance()) {
            count_ = row;
            sourceRow_.reset();
            break;
        }
        sourceRow_ = row;
    }
    return read;
}

std::vector<std::string> CursorDataSet::warnings() const {
    return rows_ ? rows_->warnings() : std::vector<std::string>();
}

}  // namespace labrix::datasource
