/*
 * Fills an accepted barcode's content from its source before it is stored: a date, a linked
 * object, copied pieces or a database value. Fields the source does not use are cleared, and
 * `DatenLaenge` is kept in step with the content.
 */
#include "evaluation/source_content.h"

#include "document/object_content.h"
#include "evaluation/compose_content.h"
#include "evaluation/linked_objects.h"
#include "variables/date_format.h"
#include "variables/error_marker.h"
#include "variables/source_kind.h"

namespace labrix::variables {

namespace {

// Turns an empty copy result into the error marker, so the barcode shows the marker instead of
// staying blank.
std::string orErrorMarker(std::string content) {
    return content.empty() ? std::string(kErrorMarker) : std::move(content);
}

std::string linkedContent(const document::LabelDocument& label,
                          const document::VERKNUEPFUNG& slot) {
    // When the slot resolves to no object of the label, the marker takes the content's place.
    const std::optional<document::ObjectRef> linked = linkedObject(label, slot);
    return linked ? document::objectContent(label, *linked) : std::string(kErrorMarker);
}

}  // namespace

void settleBarcodeSource(document::BarcodeObject& barcode, const document::LabelDocument& label,
                         const base::LocalDateTime& now,
                         const std::optional<std::string>& databaseValue) {
    document::BARZEILE& layout = barcode.layout;
    std::string& content = barcode.strings.BarcodeDaten;
    if (layout.Daten == kSourceStatic) {
        layout.ZaehlLaenge = 0;
        layout.AbZeichen = 0;
        layout.Schritt = 0;
        layout.AendernAlle = 0;
    }
    if (layout.Daten != kSourceDate) {
        layout.Datum = 0;
        layout.AddTage = 0;
    }
    switch (layout.Daten) {
        case kSourceDate: content = dateContent(layout.Datum, layout.AddTage, now); break;
        case kSourceLink:
            content = linkedContent(label, barcode.strings.Verknuepfungen[document::kConnectSlot]);
            break;
        case kSourceCopy:
            content = orErrorMarker(
                composeContent(label, barcode.strings.Verknuepfungen, std::nullopt).text);
            break;
        case kSourceDatabase:
            // Without a database value, the data typed in the dialog stays.
            if (databaseValue) content = *databaseValue;
            break;
        default: break;
    }
    // This is set after the switch so it counts the final content; for example, a 10-character
    // date gives 10.
    layout.DatenLaenge = static_cast<std::int32_t>(content.size());
}

}  // namespace labrix::variables
