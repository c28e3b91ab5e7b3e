#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "datasource/data_set.h"
#include "datasource/linked_source.h"
#include "datasource/record_pages.h"
#include "datasource/source_kind.h"

namespace labrix::datasource {

// What a label window remembers for its record browser between uses: the position of the
// search field in the field list and the text for the search input.
struct BrowserMemory {
    std::size_t fieldIndex = 0;
    std::string searchText;
};

// The field a newly defined source searches by: the second field, or the only one.
BrowserMemory memoryForNewSource(const std::vector<std::string>& fieldNames);

// The logic of the record browser ("Datenbank "): search by one field, sort by it, step through
// the records and mark some of them for printing. The view shows fields(), the records through
// pages(), currentRecord(), searchText() and okEnabled(), and forwards the user's actions.
class RecordBrowser {
public:
    explicit RecordBrowser(LinkedSource& source) : source_(source), pages_(source) {}

    // Before the browser is shown: remembers the source kind, puts the remembered text into the
    // search input, fills the field list, goes to the first record, chooses the remembered field
    // (none when it is out of range), applies its sort and clears the marks.
    void prepare(SourceKind kind, const BrowserMemory& memory);
    // When the view appears: the search input is emptied (without a search).
    void shown();
    // What the window remembers when the browser was confirmed.
    BrowserMemory memory() const;

    const std::vector<std::string>& fields() const { return fields_; }
    std::optional<std::size_t> chosenField() const { return chosenField_; }
    const std::string& searchText() const { return searchText_; }
    bool okEnabled() const { return okEnabled_; }

    // The user typed: upper-cased, the text is located exactly in the chosen field. Nothing
    // happens without a prepared source, without a chosen field or with an empty text.
    void search(const std::string& text);
    // The user chose another field: sources other than file tables and aliases sort by it.
    // Sorting renumbers the records, so the marks are cleared then.
    void chooseField(std::size_t index);

    // The records in the order the browser shows them.
    RecordPages& pages() { return pages_; }
    // The record the data set stands on, or nothing.
    std::optional<Bookmark> currentRecord() const;

    // Navigation by the grid and the navigator; each shows the chosen field's value.
    void first();
    void prior();
    void next();
    void last();
    void gotoRecord(Bookmark record);

    void setMarked(Bookmark record, bool marked);
    bool isMarked(Bookmark record) const { return marks_.contains(record); }
    // The marked records in the grid's order.
    std::vector<Bookmark> markedRecords() const { return {marks_.begin(), marks_.end()}; }
    void clearMarks() { marks_.clear(); }

private:
    void showCurrentValue();

    LinkedSource& source_;
    RecordPages pages_;
    std::optional<SourceKind> preparedKind_;
    std::vector<std::string> fields_;
    std::optional<std::size_t> chosenField_;
    std::string searchText_;
    bool okEnabled_ = false;
    std::set<Bookmark> marks_;
};

}  // namespace labrix::datasource
