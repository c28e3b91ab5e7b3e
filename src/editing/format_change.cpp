/*
 * Applies the format dialog's result as one edit. The content is turned by as many quarter turns
 * as the new orientation lies ahead of the old one, and then the link, its print settings and the
 * label group are replaced.
 */
#include "editing/format_change.h"

#include <cstdint>

#include "datasource/print_settings.h"
#include "document/edits.h"
#include "editing/arrange.h"

namespace labrix::editing {

document::DocumentChange applyFormatDialog(document::EditHistory& history,
                                           const FormatDialogResult& result) {
    return history.run(document::kFormatCaption, [&](document::LabelDocument& document) {
        // In 64 bits: orientations read from a broken file may lie anywhere.
        const std::int64_t ahead =
            std::int64_t{result.sheet.Ausrichtung} - document.sheetFormat.Ausrichtung;
        // Brings negative differences into 0..3: going from orientation 3 to 1 gives −2, and (−2 +
        // 4) % 4 = 2 turns.
        const std::int64_t turns = (ahead % 4 + 4) % 4;
        // The difference is taken before this assignment, which needs the old orientation. The
        // turns come after it, so they exchange the new sheet's sizes.
        document.sheetFormat = result.sheet;
        for (std::int64_t turn = 0; turn < turns; ++turn) turnContent(document);
        document.databaseLink = result.link;
        datasource::settlePrintSettings(document.databaseLink);
        document.labelGroup = result.labelGroup;
    });
}

}  // namespace labrix::editing
