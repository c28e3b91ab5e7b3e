#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_port.h"
#include "document/label_document.h"
#include "evaluation/composite_rows.h"
#include "evaluation/entry_rows.h"

namespace labrix::variables {

// Where the form puts its cursor after a check failed.
struct EntryFocus {
    std::size_t row = 0;
    std::optional<std::size_t> subRow;  // a sub-row of the open row
};

// What the variable entry form edits: the rows built from a document, at most one composite
// row opened into sub-rows (shown below it), and the checks that keep the form open. The form
// window calls these operations and shows the rows; nothing here touches the document.
class VariableEntry {
public:
    explicit VariableEntry(const document::LabelDocument& document);

    const std::vector<EntryRow>& rows() const { return rows_; }
    std::optional<std::size_t> openRow() const { return openRow_; }
    const std::vector<SubRow>& subRows() const { return subRows_; }
    // Where the cursor goes after the last failed open, close or accept.
    const EntryFocus& focus() const { return focus_; }

    // A key in the value cell of a plain row or of a sub-row of the open row: the value with the
    // row's check-digit rule applied, which the form puts back when it differs from what was
    // typed. Composite rows are not edited in place: typing there changes nothing.
    const std::string& typeValue(std::size_t row, std::string_view value, bool deletingKey,
                                 base::MessagePort& messages);
    const std::string& typeSubRowValue(std::size_t subRow, std::string_view value, bool deletingKey,
                                       base::MessagePort& messages);

    // A click on a composite row or on the edit field over its value: another open row is
    // closed first. False when that fails (the cursor then goes to focus()) or the row is plain.
    bool open(std::size_t row, base::MessagePort& messages);
    // A click outside the open row's sub-rows: joins and checks them (closeCompositeRow). True
    // when no row is open any more.
    bool close(base::MessagePort& messages);
    // Closing the form with OK: an open row is closed, then every plain barcode row of a
    // fixed-length type must be empty or of that length. True when the form may close.
    bool accept(base::MessagePort& messages);

private:
    std::vector<EntryRow> rows_;
    std::optional<std::size_t> openRow_;
    std::vector<SubRow> subRows_;
    EntryFocus focus_;
};

}  // namespace labrix::variables
