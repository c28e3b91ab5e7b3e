#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "datasource/linked_source.h"

namespace labrix::datasource {

// The records of the open data set as a grid shows them: read a page at a time when a row of
// the page is first asked for, and kept while the page is among the latest few asked for. A
// table of any size shows at once, and scrolling through it holds no more than those pages.
// The data set's current record stays where it is.
class RecordPages {
public:
    static constexpr std::int64_t kPageRows = 128;
    static constexpr std::size_t kKeptPages = 16;

    explicit RecordPages(const LinkedSource& source) : source_(source) {}

    // The number of records; 0 without an open data set.
    std::int64_t rowCount();
    // The field of the row as text (code page 1252); empty beyond the records.
    const std::string& text(std::int64_t row, std::size_t column);
    // The records were put in another order, or the data set changed: every page is read again.
    void forget();
    // How many records were read so far, for tests that a grid reads only what it shows.
    std::int64_t rowsRead() const { return rowsRead_; }

private:
    using Page = std::pair<std::int64_t, std::vector<std::vector<std::string>>>;
    const Page& page(std::int64_t number);

    const LinkedSource& source_;
    std::list<Page> pages_;  // the page asked for last first
    std::int64_t rowsRead_ = 0;
};

}  // namespace labrix::datasource
