/*
 * Settles what a text settings dialog stores in three steps. First it restores the fields the
 * chosen source does not use, then it recomputes the content from that source, and last it
 * re-measures the text. Label-dependent sources are evaluated on a scratch copy that holds the
 * edited text, so the label passed in is not changed.
 */
#include "evaluation/text_settings.h"

#include "evaluation/evaluate_dependents.h"
#include "evaluation/object_content.h"
#include "variables/date_format.h"
#include "variables/error_marker.h"
#include "variables/field_value_format.h"
#include "variables/source_kind.h"

namespace labrix::variables {

namespace {

// This must run before the content is computed, because the date fields and the link slot it
// resets or restores feed that computation.
void keepUnusedSourceFields(const document::TextObject& before, document::TextObject& edited) {
    document::TEXTZEILE& layout = edited.layout;
    const std::int32_t source = layout.Daten;
    if (source == kSourceStatic) {
        layout.ZaehlLaenge = layout.AbZeichen = layout.Schritt = layout.AendernAlle = 0;
    } else if (source != kSourceCounter) {
        layout.ZaehlLaenge = before.layout.ZaehlLaenge;
        layout.AbZeichen = before.layout.AbZeichen;
        layout.Schritt = before.layout.Schritt;
        layout.AendernAlle = before.layout.AendernAlle;
    }
    if (source != kSourceUser) edited.strings.Bezeichnung = before.strings.Bezeichnung;
    if (source != kSourceDate) layout.Datum = layout.AddTage = 0;
    // These two formats add no days, so the offset is cleared even for a "Datum" source.
    if (layout.Datum == kTimeCode || layout.Datum == kWeekAndDay) layout.AddTage = 0;
    if (source != kSourceLink)
        edited.strings.Verknuepfungen[document::kConnectSlot] =
            before.strings.Verknuepfungen[document::kConnectSlot];
}

// The content the text takes from the label's other objects or a variable, computed with the
// edited text in its place among the label's texts.
std::string contentFromLabel(const document::LabelDocument& label, std::int32_t index,
                             const document::TextObject& edited, const EvaluationContext& context) {
    // Only texts and barcodes are copied, and the scratch label is dropped once the evaluation
    // ends.
    document::LabelDocument scratch;
    scratch.texts = label.texts;
    scratch.barcodes = label.barcodes;
    // An existing index is overwritten in place. Any other index means a new text, which is
    // appended and takes the place appendLoadedObject returns (0 when there is no room).
    if (index >= 1 && index <= scratch.objectCount(document::ObjectKind::Text))
        scratch.text(index) = edited;
    else
        index = scratch.appendLoadedObject(document::ObjectKind::Text, edited);
    if (index == 0) return edited.strings.Text;  // no room: the label refuses the text anyway
    // When the evaluation yields nothing, the content stays as typed.
    return dependentContent(scratch, {document::ObjectKind::Text, {}, index}, context)
        .value_or(edited.strings.Text);
}

}  // namespace

void settleTextSettings(const document::LabelDocument& label, std::int32_t index,
                        const document::TextObject& before, document::TextObject& edited,
                        const base::LocalDateTime& now,
                        const std::optional<std::string>& fieldValue,
                        const EvaluationContext& context) {
    keepUnusedSourceFields(before, edited);
    document::TEXTZEILE& layout = edited.layout;
    std::string& content = edited.strings.Text;
    switch (layout.Daten) {
        case kSourceDate: content = dateContent(layout.Datum, layout.AddTage, now); break;
        case kSourceDatabase:
            if (fieldValue)
                content = formatFieldValue(*fieldValue, layout.Feldwert,
                                           edited.strings.FormatString, context.locale);
            break;
        case kSourceCopy:
            content = contentFromLabel(label, index, edited, context);
            if (content.empty()) content = kErrorMarker;
            break;
        case kSourceLink:
        case kSourceGlobal: content = contentFromLabel(label, index, edited, context); break;
        default: break;
    }
    refreshTextLayout(edited, context);
}

}  // namespace labrix::variables
