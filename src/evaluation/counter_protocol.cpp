/*
 * Reads the counter settings that texts and barcodes share and uses them to step a counter once
 * per label. beginCounterLabel computes the next value, through updateGlobalVariable when the
 * counter is global, and stores the value to print. finishCounterLabel later writes the stepped
 * value into the object, so between the two calls the object's content is the value printed on the
 * current label. isSteppedCounter decides which objects take part at all.
 */
#include "evaluation/counter_protocol.h"

#include "variables/counter_step.h"
#include "evaluation/object_content.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace labrix::variables {

using document::ObjectKind;

namespace {

// Copy of the counter fields of either object kind, so the stepping code does not depend on which
// layout struct they came from.
struct CounterFields {
    std::int32_t daten = 0;
    std::int32_t zaehlLaenge = 0;
    std::int32_t abZeichen = 0;
    std::int32_t schritt = 0;
    std::int32_t aendernAlle = 0;
    bool global = false;
    std::string globalName;
};

template <typename Layout>
CounterFields fieldsOf(const Layout& layout, const std::string& globalName) {
    return {layout.Daten,       layout.ZaehlLaenge, layout.AbZeichen, layout.Schritt,
            layout.AendernAlle, layout.Global != 0, globalName};
}

// Any kind other than text or barcode yields the default-constructed fields.
CounterFields counterFieldsOf(const document::LabelDocument& document, document::ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) {
        const document::TextObject& text = document.text(ref.index);
        return fieldsOf(text.layout, text.strings.GlobalName);
    }
    if (ref.kind == ObjectKind::Barcode) {
        const document::BarcodeObject& barcode = document.barcode(ref.index);
        return fieldsOf(barcode.layout, barcode.strings.GlobalName);
    }
    return {};
}

}  // namespace

bool isSteppedCounter(const document::LabelDocument& document, document::ObjectRef ref) {
    if (!document.contains(ref)) return false;
    const CounterFields fields = counterFieldsOf(document, ref);
    // Only the counter source with a positive AendernAlle is stepped; a counter with AendernAlle 0
    // is never stepped by the print job.
    return fields.daten == kSourceCounter && fields.aendernAlle > 0;
}

std::optional<CounterLabel> beginCounterLabel(document::LabelDocument& document,
                                              document::ObjectRef ref, std::int32_t countdown,
                                              const std::filesystem::path& globalDirectory) {
    const CounterFields fields = counterFieldsOf(document, ref);
    const auto step = [&](const std::string& content) {
        return stepCounter(content, fields.zaehlLaenge, fields.abZeichen, fields.schritt,
                           countdown);
    };
    std::optional<std::string> next;
    std::string content = objectContent(document, ref);
    // For a global counter, content becomes what updateGlobalVariable returns, and the lambda both
    // records the stepped value in next and hands it back as its result.
    if (fields.global) {
        content =
            updateGlobalVariable(globalDirectory, fields.globalName,
                                 [&](const std::string& value) { return next = step(value); });
    } else {
        next = step(content);
    }
    // The content is written back even when stepping failed, so the object holds the value that
    // could not be stepped.
    setObjectContent(document, ref, std::move(content));
    // An empty next means stepCounter failed, and the caller must stop printing.
    if (!next) return std::nullopt;
    return CounterLabel{ref, std::move(*next)};
}

void finishCounterLabel(document::LabelDocument& document, const CounterLabel& label) {
    setObjectContent(document, label.ref, label.nextContent);
}

}  // namespace labrix::variables
