#include "evaluation/variable_entry.h"

#include "evaluation/plain_row_rule.h"

namespace labrix::variables {

VariableEntry::VariableEntry(const document::LabelDocument& document)
    : rows_(BuildEntryRows(document)) {}

const std::string& VariableEntry::typeValue(std::size_t row, std::string_view value,
                                            bool deletingKey, base::MessagePort& messages) {
    EntryRow& entryRow = rows_.at(row);
    if (!IsCompositeRow(entryRow))
        entryRow.value = PlainRowValueAfterKey(entryRow, value, deletingKey, messages);
    return entryRow.value;
}

const std::string& VariableEntry::typeSubRowValue(std::size_t subRow, std::string_view value,
                                                  bool deletingKey, base::MessagePort& messages) {
    SubRow& sub = subRows_.at(subRow);
    sub.value = SubRowValueAfterKey(rows_.at(openRow_.value()), sub, value, deletingKey, messages);
    return sub.value;
}

bool VariableEntry::open(std::size_t row, base::MessagePort& messages) {
    if (openRow_ == row) return true;
    if (!IsCompositeRow(rows_.at(row)) || !close(messages)) return false;
    subRows_ = OpenCompositeRow(rows_[row]);
    openRow_ = row;
    return true;
}

bool VariableEntry::close(base::MessagePort& messages) {
    if (!openRow_) return true;
    EntryRow& row = rows_[*openRow_];
    ClosedRow closed = CloseCompositeRow(row, subRows_, messages);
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
        if (IsCompositeRow(rows_[row]) || AcceptPlainRowLength(rows_[row], messages)) continue;
        focus_ = {row, std::nullopt};
        return false;
    }
    return true;
}

}  // namespace labrix::variables
