/*
 * Recomputes the contents of texts and barcodes whose source is a copy, a link or a global
 * variable, walking the document once in drawing order. For each object sourceOf reads its source
 * fields, isDependent filters them, contentFromSource computes the new content, and reevaluate
 * stores it, re-measures texts and refreshes UCC/EAN-128 check digits. The reevaluated objects
 * that depend on the changed one, or all of them when no object changed, are returned for
 * repainting. dependentContent runs the same computation without writing anything.
 */
#include "evaluation/evaluate_dependents.h"

#include <optional>
#include <string>

#include "evaluation/compose_content.h"
#include "evaluation/ean128_check_digits.h"
#include "evaluation/linked_objects.h"
#include "evaluation/object_content.h"
#include "objects/barcode_types.h"
#include "variables/error_marker.h"
#include "variables/field_value_format.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace labrix::variables {

using document::ObjectKind;

namespace {

// The source fields shared by texts and barcodes.
struct Source {
    std::int32_t daten = 0;
    bool global = false;
    std::string globalName;
};

// Any ref that is not a text is read as a barcode; evaluationPass passes only texts and barcodes.
Source sourceOf(const document::LabelDocument& document, document::ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) {
        const document::TextObject& text = document.text(ref.index);
        return {text.layout.Daten, text.layout.Global != 0, text.strings.GlobalName};
    }
    const document::BarcodeObject& barcode = document.barcode(ref.index);
    return {barcode.layout.Daten, barcode.layout.Global != 0, barcode.strings.GlobalName};
}

// Copy, link and global-variable sources always depend on something else; counters and user values
// do only when they keep a global variable, and then contentFromSource leaves their content while
// reevaluate still re-measures them.
bool isDependent(const Source& source) {
    switch (source.daten) {
        case kSourceCopy:
        case kSourceLink:
        case kSourceGlobal: return true;
        case kSourceCounter:
        case kSourceUser: return source.global;
        default: return false;
    }
}

struct NewContent {
    std::optional<std::string> text;  // nothing: the content stays
    bool dependsOnChanged = false;
};

NewContent linkedContent(const document::LabelDocument& document, document::ObjectRef ref,
                         std::optional<document::ObjectRef> changed, const NumberLocale& locale) {
    // A link reads only the slot at kConnectSlot; a missing or contentless target gives
    // kErrorMarker as the content.
    const document::VERKNUEPFUNG& slot = linkSlotsOf(document, ref)[document::kConnectSlot];
    const std::optional<document::ObjectRef> linked = linkedObject(document, slot);
    std::string text = linked ? objectContent(document, *linked) : std::string(kErrorMarker);
    // Formatting the marker would print something like "Fehle,r" or a price of zero.
    if (ref.kind == ObjectKind::Text && text != kErrorMarker) {
        const document::TextObject& self = document.text(ref.index);
        text = formatFieldValue(text, self.layout.Feldwert, self.strings.FormatString, locale);
    }
    // dependsOnChanged is true only when that slot names the changed object.
    return {std::move(text), changed && namesObject(slot, *changed)};
}

NewContent contentFromSource(const document::LabelDocument& document, document::ObjectRef ref,
                             const Source& source, std::optional<document::ObjectRef> changed,
                             const EvaluationContext& context) {
    switch (source.daten) {
        case kSourceCopy: {
            ComposedContent composed = composeContent(document, ref, changed);
            return {std::move(composed.text), composed.dependsOnChanged};
        }
        case kSourceLink: return linkedContent(document, ref, changed, context.locale);
        case kSourceGlobal:
            // A global variable never reports depending on the changed object, so with a changed
            // object it is recomputed but not returned.
            return {readGlobalVariable(context.globalDirectory, source.globalName), false};
        default: return {};  // counters and user values keep their content here
    }
}

// Whether the object's content was computed anew from the changed object.
bool reevaluate(document::LabelDocument& document, document::ObjectRef ref,
                std::optional<document::ObjectRef> changed, const EvaluationContext& context) {
    const Source source = sourceOf(document, ref);
    if (!isDependent(source)) return false;
    NewContent content = contentFromSource(document, ref, source, changed, context);
    if (ref.kind == ObjectKind::Text) {
        // A text with no new content keeps its text but is still re-measured.
        if (content.text) setObjectContent(document, ref, std::move(*content.text));
        refreshTextLayout(document, ref.index, context);
    } else {
        // A barcode without new content keeps its own, and that content still gets its check
        // digits refreshed.
        std::string data = content.text ? std::move(*content.text) : objectContent(document, ref);
        if (objects::takesAiGroups(document.barcode(ref.index).layout.BarTyp - 1)) {
            data = refreshEan128CheckDigits(data);
        }
        setObjectContent(document, ref, std::move(data));
    }
    // Without a changed object every reevaluated object counts as recomputed.
    return content.dependsOnChanged || !changed;
}

std::vector<document::ObjectRef> evaluationPass(document::LabelDocument& document,
                                                std::optional<document::ObjectRef> changed,
                                                const EvaluationContext& context,
                                                bool keepChanged) {
    std::vector<document::ObjectRef> recomputed;
    // A negative index returns an empty list with nothing touched.
    if (changed && changed->index < 0) return recomputed;
    for (std::int32_t position = 1; position <= document.orderCount(); ++position) {
        const document::ObjectRef ref = document.orderAt(position);
        // evaluateDependentsOf skips the changed object itself, so its settled content is not
        // recomputed from its source.
        if (keepChanged && changed && ref == *changed) continue;
        if ((ref.kind == ObjectKind::Text || ref.kind == ObjectKind::Barcode) &&
            reevaluate(document, ref, changed, context)) {
            recomputed.push_back(ref);
        }
    }
    return recomputed;
}

}  // namespace

std::vector<document::ObjectRef> evaluateDependents(document::LabelDocument& document,
                                                    std::optional<document::ObjectRef> changed,
                                                    const EvaluationContext& context) {
    return evaluationPass(document, changed, context, false);
}

std::vector<document::ObjectRef> evaluateDependentsOf(document::LabelDocument& document,
                                                      document::ObjectRef changed,
                                                      const EvaluationContext& context) {
    return evaluationPass(document, changed, context, true);
}

std::optional<std::string> dependentContent(const document::LabelDocument& document,
                                            document::ObjectRef ref,
                                            const EvaluationContext& context) {
    const Source source = sourceOf(document, ref);
    if (!isDependent(source)) return std::nullopt;
    // No changed object is passed and the document is only read; the measuring and the check-digit
    // refresh of reevaluate are not applied here.
    return contentFromSource(document, ref, source, std::nullopt, context).text;
}

}  // namespace labrix::variables
