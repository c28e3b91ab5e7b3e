/*
 * Caches pages of 128 rows in a list ordered by last use, holding at most 16 pages. A page is read
 * with readRows when first asked for, and a read error yields an empty page that stays cached
 * until forget.
 */
#include "datasource/record_pages.h"

#include <algorithm>

namespace labrix::datasource {

// A source that fails while read shows as far as it could be read.
std::int64_t RecordPages::rowCount() {
    DataSet* set = source_.dataSet();
    try {
        return set != nullptr ? set->recordCount() : 0;
    } catch (const DataSourceError&) {
        return 0;
    }
}

const std::string& RecordPages::text(std::int64_t row, std::size_t column) {
    static const std::string none;
    if (row < 0) return none;
    // Row 300 lies in page 2 at index 44.
    const Page& found = page(row / kPageRows);
    const auto index = static_cast<std::size_t>(row % kPageRows);
    if (index >= found.second.size() || column >= found.second[index].size()) return none;
    return found.second[index][column];
}

void RecordPages::forget() {
    pages_.clear();
}

const RecordPages::Page& RecordPages::page(std::int64_t number) {
    const auto kept = std::find_if(pages_.begin(), pages_.end(),
                                   [number](const Page& page) { return page.first == number; });
    if (kept != pages_.end()) {
        // splice moves the found page to the front without copying its rows.
        pages_.splice(pages_.begin(), pages_, kept);
        return pages_.front();
    }
    std::vector<std::vector<std::string>> rows;
    try {
        if (DataSet* set = source_.dataSet()) rows = set->readRows(number * kPageRows, kPageRows);
    } catch (const DataSourceError&) {
        rows.clear();
    }
    rowsRead_ += static_cast<std::int64_t>(rows.size());
    pages_.emplace_front(number, std::move(rows));
    // Beyond 16 pages, the one asked for longest ago is dropped.
    if (pages_.size() > kKeptPages) pages_.pop_back();
    return pages_.front();
}

}  // namespace labrix::datasource
