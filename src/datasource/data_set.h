#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::datasource {

// Raised by drivers when a source cannot be opened or read. Its text is for tests and
// diagnostics only: users see the program's own messages.
class DataSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record that can be visited again: its 0-based position in the data set's current order.
// Valid until the data set is sorted again or closed.
struct Bookmark {
    std::int64_t position = 0;
    auto operator<=>(const Bookmark&) const = default;
};

// The records of one table or query, read-only, with one current record. Texts (field names,
// values, search values) are code page 1252.
//
// Navigation follows the classic data-set rules the printing loops depend on:
// - first() goes to the first record; eof() is then false unless there are no records.
// - next() and moveBy(n > 0) that run past the last record stay on the last record and set
//   eof(); moveBy(n < 0) stops at the first record and clears eof(); moveBy(0) does nothing.
// - An empty or closed data set has no current record and eof() is true.
// A source that fails while it is read (a file changed or cut short underneath) throws
// DataSourceError from navigation, recordCount, fieldText and locate.
class DataSet {
public:
    virtual ~DataSet() = default;

    virtual bool isOpen() const = 0;
    // Releases files and connections; the data set stays closed.
    virtual void close() = 0;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual void moveBy(std::int64_t count) = 0;
    virtual bool eof() const = 0;
    virtual std::int64_t recordCount() = 0;

    // Field names in table order.
    virtual const std::vector<std::string>& fieldNames() const = 0;
    // The named field of the current record as text (NULL gives the empty text). Names match
    // without regard to ASCII case. Nothing when there is no such field or no current record.
    virtual std::optional<std::string> fieldText(std::string_view name) = 0;

    // The current record, or nothing when there is none.
    virtual std::optional<Bookmark> bookmark() const = 0;
    // Makes the bookmarked record current; false (position unchanged) when it no longer exists.
    virtual bool gotoBookmark(Bookmark bookmark) = 0;

    // Orders the records by the field, ascending, and goes to the first record. False when the
    // source keeps its stored order (file tables) or has no such field; nothing changes then.
    virtual bool sortBy(std::string_view field) = 0;
    // Makes the first record whose field equals value byte for byte current (no partial match,
    // no case folding). False when there is none; the current record stays then.
    virtual bool locate(std::string_view field, std::string_view value) = 0;

    // The records [first, first + count) of the current order, each as the texts of all its
    // fields in table order, without changing the current record: what a grid shows. Fewer, or
    // none, at the end of the records.
    virtual std::vector<std::vector<std::string>> readRows(std::int64_t first,
                                                           std::int64_t count) = 0;

    // What reading the source has found doubtful so far, each once, in UTF-8 (a quote that is
    // never closed, a file shorter than its header says): the records are read as well as they
    // can be, and whoever prints them should tell the user.
    virtual std::vector<std::string> warnings() const { return {}; }
};

}  // namespace labrix::datasource
