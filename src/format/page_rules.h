#pragma once

#include <optional>
#include <string>

#include "format/format_inputs.h"
#include "format/page_size_list.h"
#include "format/sheet_format.h"

namespace labrix::format {

// The rules the format dialog applies while the user edits the label stock. Each works on the
// dialog's record, knowing which input has the focus and which papers the page-size list holds
// (the record's Seitengroesse is the selected entry).

// True when the selected entry is a real paper, so the page size is fixed and the page-size
// inputs and "Einstellung von Etikett" are disabled. A page that follows the labels
// (EtikettEinstellung) is never fixed: its list shows no entry.
bool pageIsFixed(const SheetFormat& format, const PageSizeList& papers);

// The user chose entry `index` of the page-size list: a real paper sets the page size (turned
// for orientations 1 and 3), then the bottom and right margins take up what the labels leave.
void applyPageSize(SheetFormat& format, const PageSizeList& papers, int index);

// "Einstellung von Etikett": when switched on the page takes the size the labels need.
void setPageFollowsLabels(SheetFormat& format, bool on);

// A label value (size, rounding, counts, gaps, margins) or the typed page size changed: on a
// fixed paper the margins absorb the change, otherwise the page follows the labels. Gives the
// text for the red message fields (empty when the labels fit), or nothing when the labels
// need no space at all and the rule did not run.
std::optional<std::string> onLabelValueChanged(SheetFormat& format, FormatInput focus,
                                               const PageSizeList& papers);

// "Etikettenbreite + Seitenrand größer als Seite" or the height message when the page is
// smaller than the labels and margins need, else empty. Never blocks storing the record.
std::string pageFitMessage(const SheetFormat& format);

}  // namespace labrix::format
