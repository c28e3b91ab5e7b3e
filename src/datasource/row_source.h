#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace labrix::datasource {

// What a driver supplies to CursorDataSet: the rows of one table or query, read forward.
// CursorDataSet adds positions, end-of-data, bookmarks and locate on top, so each driver only
// streams rows.
class RowSource {
public:
    virtual ~RowSource() = default;

    // Field names in table order.
    virtual const std::vector<std::string>& fieldNames() const = 0;
    // Starts again before the first row of the current order.
    virtual void rewind() = 0;
    // Moves to the next row; false when there is none (the current row is then undefined).
    virtual bool advance() = 0;
    // Column of the current row as code page 1252 text; NULL is the empty text.
    virtual std::string text(std::size_t column) = 0;
    virtual std::int64_t rowCount() = 0;
    // Releases files and connections.
    virtual void close() = 0;

    // Sources that reach any row directly override both. The default walks from the start.
    virtual bool seeksDirectly() const { return false; }
    // Makes the 0-based row current; false when there is no such row.
    virtual bool seek(std::int64_t row) {
        rewind();
        for (std::int64_t i = 0; i <= row; ++i)
            if (!advance()) return false;
        return row >= 0;
    }

    // Orders the rows by the column, ascending, and rewinds. False when the source keeps its
    // stored order; the default.
    virtual bool orderBy(std::size_t /*column*/) { return false; }

    // As DataSet::warnings.
    virtual std::vector<std::string> warnings() const { return {}; }
};

}  // namespace labrix::datasource
