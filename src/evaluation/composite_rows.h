#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_port.h"
#include "evaluation/entry_rows.h"

namespace labrix::variables {

// Texts of the variable entry form (code page 1252, "\n" breaks the line).
inline constexpr std::string_view kWrongLengthInGroup =
    "Falsche Barcodel\xE4nge!\nIn Inhalt Gruppe ";

// A sub-row of an opened composite row.
struct SubRow {
    enum class Part { Group, Main, AddOn };
    Part part = Part::Group;
    std::string identifier;  // Group: the application identifier, at least two digits
    std::string caption;     // "  Gruppe (01)", "  Barcode:", "  AddOn:"
    std::string value;
};

// Opening a composite row. UCC/EAN-128: one sub-row per "(identifier)data" group, the
// identifier as a number with at least two digits (kept as written when it is not a number),
// the data without "f"; text before the first group is not shown. Add-on types: the main data
// ("  Barcode:") and the add-on digits ("  AddOn:").
std::vector<SubRow> openCompositeRow(const EntryRow& row);

// The sub-rows after a key: the check-digit rule of the group (for an identifier of the group
// table), of the barcode type (main data) or the add-on length. Delete and Backspace leave a
// value shorter than the rule's length alone, so deleting does not bring a check digit back.
std::string subRowValueAfterKey(const EntryRow& row, const SubRow& subRow, std::string_view value,
                                bool deletingKey, base::MessagePort& messages);

struct ClosedRow {
    bool closed = false;
    std::string value;             // the joined value when closed
    std::size_t failedSubRow = 0;  // where the cursor goes when not
};

// Closing an opened row: the sub-rows joined back ("(identifier)value" per group; main data and
// add-on) and checked. A group with a check digit (00, 01, 02) needs exactly its length, and the
// main data of an add-on type exactly the type's length; otherwise kWrongLengthInGroup (with
// "(identifier)" for a group) is shown and the row stays open.
ClosedRow closeCompositeRow(const EntryRow& row, const std::vector<SubRow>& subRows,
                            base::MessagePort& messages);

}  // namespace labrix::variables
