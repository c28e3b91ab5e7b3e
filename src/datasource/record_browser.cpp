/*
 * Keeps the record browser's state over a LinkedSource whose data set may be absent, so every call
 * checks for it. prepare must run before search works or chooseField sorts. A successful sort
 * forgets the cached pages, clears the marks and puts the current record's value in the search
 * text.
 */
#include "datasource/record_browser.h"

#include "datasource/cp1252_case.h"

namespace labrix::datasource {

namespace {

// File tables and alias tables keep their stored order; the other kinds sort.
bool sortsByField(SourceKind kind) {
    return kind != SourceKind::FileTable && kind != SourceKind::AliasTable;
}

}  // namespace

BrowserMemory memoryForNewSource(const std::vector<std::string>& fieldNames) {
    BrowserMemory memory;
    if (fieldNames.empty()) return memory;
    // With fields "Nr" and "Name" the second is chosen and its name becomes the search text; a
    // single field gives index 0, and no fields give index 0 with an empty text.
    memory.fieldIndex = fieldNames.size() > 1 ? 1 : 0;
    memory.searchText = fieldNames[memory.fieldIndex];
    return memory;
}

void RecordBrowser::prepare(SourceKind kind, const BrowserMemory& memory) {
    preparedKind_ = kind;
    pages_.forget();
    searchText_ = memory.searchText;
    // OK stays off until a search finds a record.
    okEnabled_ = false;
    DataSet* set = source_.dataSet();
    fields_ = set != nullptr ? set->fieldNames() : std::vector<std::string>{};
    if (set != nullptr) set->first();
    chosenField_.reset();
    // When chooseField sorts, it replaces the remembered text with the current record's value.
    if (memory.fieldIndex < fields_.size()) chooseField(memory.fieldIndex);
    clearMarks();
}

void RecordBrowser::shown() { searchText_.clear(); }

BrowserMemory RecordBrowser::memory() const { return {chosenField_.value_or(0), searchText_}; }

void RecordBrowser::search(const std::string& text) {
    // The text is kept even when no search runs.
    searchText_ = text;
    DataSet* set = source_.dataSet();
    if (!preparedKind_ || !chosenField_ || text.empty() || set == nullptr) return;
    // The located record is not shown back into the search input: the typed text stays.
    okEnabled_ = set->locate(fields_[*chosenField_], upperCp1252(text));
}

void RecordBrowser::chooseField(std::size_t index) {
    if (index >= fields_.size()) return;
    chosenField_ = index;
    DataSet* set = source_.dataSet();
    if (set == nullptr || !preparedKind_ || !sortsByField(*preparedKind_)) return;
    if (set->sortBy(fields_[index])) {
        pages_.forget();
        clearMarks();
        showCurrentValue();
    }
}

std::optional<Bookmark> RecordBrowser::currentRecord() const {
    DataSet* set = source_.dataSet();
    return set != nullptr ? set->bookmark() : std::nullopt;
}

void RecordBrowser::first() {
    if (DataSet* set = source_.dataSet()) set->first();
    showCurrentValue();
}

void RecordBrowser::prior() {
    if (DataSet* set = source_.dataSet()) set->moveBy(-1);
    showCurrentValue();
}

void RecordBrowser::next() {
    if (DataSet* set = source_.dataSet()) set->next();
    showCurrentValue();
}

void RecordBrowser::last() {
    DataSet* set = source_.dataSet();
    if (set == nullptr) return;
    const auto current = set->bookmark();
    // Steps from the current position to the last: with 10 records at position 3, moveBy(6)
    // reaches position 9.
    if (current) set->moveBy(set->recordCount() - 1 - current->position);
    showCurrentValue();
}

void RecordBrowser::gotoRecord(Bookmark record) {
    if (DataSet* set = source_.dataSet()) set->gotoBookmark(record);
    showCurrentValue();
}

void RecordBrowser::setMarked(Bookmark record, bool marked) {
    if (marked) {
        marks_.insert(record);
    } else {
        marks_.erase(record);
    }
}

void RecordBrowser::showCurrentValue() {
    DataSet* set = source_.dataSet();
    if (set == nullptr || !chosenField_) return;
    // When the field gives no value, the search text stays as it was.
    if (auto value = set->fieldText(fields_[*chosenField_])) searchText_ = std::move(*value);
}

}  // namespace labrix::datasource
