/*
 * Opens a barcode entry row into sub rows for editing and closes them back into one value.
 * openCompositeRow splits the value into one sub row per bracketed AI group, or into a main and an
 * add-on part. subRowValueAfterKey filters each keystroke by the kind of sub row.
 * closeCompositeRow joins the parts again, stopping at the first part of the wrong length and
 * reporting it through the message port. Opening and closing both choose the split with
 * takesAiGroups, so a row must be closed with the same barcode type it was opened with.
 */
#include "evaluation/composite_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "objects/ai_groups.h"
#include "objects/barcode_data_entry.h"
#include "objects/barcode_types.h"
#include "objects/ean128_group_cells.h"
#include "objects/object_messages.h"
#include "evaluation/plain_row_rule.h"

namespace labrix::variables {

namespace {

// "01" is read as the number 1 and written back as "01"; "0" as "00".
std::string normalizedIdentifier(std::string_view written) {
    std::int32_t number = 0;
    const char* end = written.data() + written.size();
    const auto result = std::from_chars(written.data(), end, number);
    // Only unsigned ASCII digits count as a number. "-1", letters or an empty identifier keep the
    // written text.
    const bool isNumber =
        !written.empty() && result.ec == std::errc() && result.ptr == end &&
        std::all_of(written.begin(), written.end(), [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? objects::formatAi(number) : std::string(written);
}

std::string withoutF(std::string_view data) {
    std::string result;
    std::copy_if(data.begin(), data.end(), std::back_inserter(result),
                 [](char c) { return c != 'f'; });
    return result;
}

std::vector<SubRow> groupSubRows(std::string_view value) {
    std::vector<SubRow> subRows;
    for (std::size_t open = value.find('('); open != std::string_view::npos;) {
        // An unclosed bracket runs to the end of the value: the rest becomes the identifier, the
        // data is empty, and the loop ends.
        const std::size_t close = std::min(value.find(')', open + 1), value.size());
        const std::size_t next =
            close < value.size() ? value.find('(', close + 1) : std::string_view::npos;
        const std::string_view data =
            close < value.size() ? value.substr(close + 1, next - close - 1) : std::string_view();
        std::string identifier = normalizedIdentifier(value.substr(open + 1, close - open - 1));
        std::string caption = "  Gruppe (" + identifier + ")";
        subRows.push_back(
            {SubRow::Part::Group, std::move(identifier), std::move(caption), withoutF(data)});
        open = next;
    }
    return subRows;
}

std::vector<SubRow> addOnSubRows(const EntryRow& row) {
    objects::BarcodeDataFields fields = objects::splitBarcodeData(row.value, row.barcodeType);
    return {{SubRow::Part::Main, {}, "  Barcode:", std::move(fields.main)},
            {SubRow::Part::AddOn, {}, "  AddOn:", std::move(fields.addOn)}};
}

std::size_t groupLengthToCheck(const SubRow& subRow) {
    const std::optional<objects::AiGroup> group = objects::findAiGroup(subRow.identifier);
    // Only a known group with nonzero Gewicht is length-checked; 0 means no check.
    return group && group->Gewicht != 0 ? static_cast<std::size_t>(group->Laenge) : 0;
}

ClosedRow closeGroups(const std::vector<SubRow>& subRows, base::MessagePort& messages) {
    ClosedRow result;
    for (std::size_t i = 0; i < subRows.size(); ++i) {
        const SubRow& subRow = subRows[i];
        const std::string group = "(" + subRow.identifier + ")";
        const std::size_t length = groupLengthToCheck(subRow);
        if (length > 0 && subRow.value.size() != length) {
            messages.show(base::MessageKind::Information, std::string(kWrongLengthInGroup) + group,
                          base::Buttons::Ok);
            // The first group of the wrong length stops the join. Its index is returned and the
            // value stays empty.
            return {.closed = false, .value = {}, .failedSubRow = i};
        }
        result.value += group + subRow.value;
    }
    result.closed = true;
    return result;
}

ClosedRow closeAddOn(const EntryRow& row, const std::vector<SubRow>& subRows,
                     base::MessagePort& messages) {
    // at() needs both sub rows made by addOnSubRows; with fewer it throws std::out_of_range.
    const objects::BarcodeDataFields fields{subRows.at(0).value, subRows.at(1).value};
    // Only the main part's length is checked against the type's rule; the add-on is joined as it
    // stands.
    if (fields.main.size() !=
        static_cast<std::size_t>(objects::barcodeDataRule(row.barcodeType).length)) {
        messages.show(base::MessageKind::Information, kWrongLengthInGroup, base::Buttons::Ok);
        return {.closed = false, .value = {}, .failedSubRow = 0};
    }
    return {.closed = true,
            .value = objects::joinBarcodeData(fields, row.barcodeType),
            .failedSubRow = 0};
}

}  // namespace

std::vector<SubRow> openCompositeRow(const EntryRow& row) {
    return objects::takesAiGroups(row.barcodeType) ? groupSubRows(row.value) : addOnSubRows(row);
}

std::string subRowValueAfterKey(const EntryRow& row, const SubRow& subRow, std::string_view value,
                                bool deletingKey, base::MessagePort& messages) {
    switch (subRow.part) {
    case SubRow::Part::Main: return plainRowValueAfterKey(row, value, deletingKey, messages);
    case SubRow::Part::AddOn: return objects::cutAddOn(value, row.barcodeType);
    case SubRow::Part::Group: break;
    }
    // A group with an unknown identifier takes the typed text unfiltered.
    const std::optional<objects::AiGroup> group = objects::findAiGroup(subRow.identifier);
    if (!group) return std::string(value);
    return objects::contentAfterKey(value, *group, deletingKey, row.typesCheckDigit, messages);
}

ClosedRow closeCompositeRow(const EntryRow& row, const std::vector<SubRow>& subRows,
                            base::MessagePort& messages) {
    return objects::takesAiGroups(row.barcodeType) ? closeGroups(subRows, messages)
                                                   : closeAddOn(row, subRows, messages);
}

}  // namespace labrix::variables
