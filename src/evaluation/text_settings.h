#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/clock.h"
#include "document/label_document.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// What a text's settings dialog stores when it is closed with OK. `edited` holds what its
// controls wrote over `before`, the settings it was opened with; index is the text's place in
// the label (an existing text's, or the one a new text takes).
// - Fields the chosen source does not use keep their values from before: the counter fields
//   (which "Statisch" sets to 0), `Bezeichnung` (used by "Benutzer") and link slot 11 (used by
//   "Verbinden mit"). `Datum` and `AddTage` are 0 unless the source is "Datum"; `AddTage` is 0
//   for the formats that add no days ("TIME-Code", "Woche/Tag").
// - The content comes from the source: "Datum" gives its date; "Kopieren" the pieces its slots
//   take from the label ("Fehler" when they give nothing); "Verbinden mit" the linked content
//   in the text's value format; "Globale Variable" the variable's value; "Datenbank" the field
//   value read for it, in the value format, when there is one. Other sources keep the content
//   as typed.
// - `Zeilen` and the measured size follow the content.
void settleTextSettings(const document::LabelDocument& label, std::int32_t index,
                        const document::TextObject& before, document::TextObject& edited,
                        const base::LocalDateTime& now,
                        const std::optional<std::string>& fieldValue,
                        const EvaluationContext& context);

}  // namespace labrix::variables
