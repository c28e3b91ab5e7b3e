/*
 * Keeps the state of the variable entry form: the rows, the open composite row with its sub-rows,
 * and where the cursor goes after a failed check. At most one row is open at a time. Opening
 * another row first closes the open one, and accept closes it before checking the plain rows.
 */
#include "evaluation/variable_entry.h"

#include "evaluation/plain_row_rule.h"

namespace labrix::variables {

VariableEntry::VariableEntry(const document::LabelDocument& document)
    : rows_(buildEntryRows(document)) {}

const std::string& VariableEntry::typeValue(std::size_t row, std::string_view value,
                                            bool deletingKey, base::MessagePort& messages) {
    EntryRow& entryRow = rows_.at(row);
    if (!isCompositeRow(entryRow))
        entryRow.value = plainRowValueAfterKey(entryRow, value, deletingKey, messages);
    return entryRow.value;
}

const std::string& VariableEntry::typeSubRowValue(std::size_t subRow, std::string_view value,
                                                  bool deletingKey, base::MessagePort& messages) {
    SubRow& sub = subRows_.at(subRow);
    // The open row's rule applies to its sub-rows; with no row open, value() throws.
    sub.value = subRowValueAfterKey(rows_.at(openRow_.value()), sub, value, deletingKey, messages);
    return sub.value;
}

bool VariableEntry::open(std::size_t row, base::MessagePort& messages) {
    if (openRow_ == row) return true;
    // When the close fails, the old row stays open and the focus rests on its failing sub-row.
    if (!isCompositeRow(rows_.at(row)) || !close(messages)) return false;
    subRows_ = openCompositeRow(rows_[row]);
    openRow_ = row;
    return true;
}

bool VariableEntry::close(base::MessagePort& messages) {
    if (!openRow_) return true;
    EntryRow& row = rows_[*openRow_];
    ClosedRow closed = closeCompositeRow(row, subRows_, messages);
    // The sub-rows are kept, so the failing one can be corrected and closed again.
    if (!closed.closed) {
        focus_ = {*openRow_, closed.failedSubRow};
        return false;
    }
    row.value = std::move(closed.value);
    focus_ = {*openRow_, std::nullopt};
    openRow_.reset();
    subRows_.clear();
    return true;
}

bool VariableEntry::accept(base::MessagePort& messages) {
    if (!close(messages)) return false;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // Composite rows were checked when they were closed, so only plain rows are length-checked
        // here; the first failing row takes the focus.
        if (isCompositeRow(rows_[row]) || acceptPlainRowLength(rows_[row], messages)) continue;
        focus_ = {row, std::nullopt};
        return false;
    }
    return true;
}

}  // namespace labrix::variables
