#include "evaluation/counter_protocol.h"

#include "variables/counter_step.h"
#include "evaluation/object_content.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace labrix::variables {

using document::ObjectKind;

namespace {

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
CounterFields FieldsOf(const Layout& layout, const std::string& globalName) {
    return {layout.Daten,       layout.ZaehlLaenge, layout.AbZeichen, layout.Schritt,
            layout.AendernAlle, layout.Global != 0, globalName};
}

CounterFields CounterFieldsOf(const document::LabelDocument& document, document::ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) {
        const document::TextObject& text = document.text(ref.index);
        return FieldsOf(text.layout, text.strings.GlobalName);
    }
    if (ref.kind == ObjectKind::Barcode) {
        const document::BarcodeObject& barcode = document.barcode(ref.index);
        return FieldsOf(barcode.layout, barcode.strings.GlobalName);
    }
    return {};
}

}  // namespace

bool IsSteppedCounter(const document::LabelDocument& document, document::ObjectRef ref) {
    if (!document.contains(ref)) return false;
    const CounterFields fields = CounterFieldsOf(document, ref);
    return fields.daten == kSourceCounter && fields.aendernAlle > 0;
}

std::optional<CounterLabel> BeginCounterLabel(document::LabelDocument& document,
                                              document::ObjectRef ref, std::int32_t countdown,
                                              const std::filesystem::path& globalDirectory) {
    const CounterFields fields = CounterFieldsOf(document, ref);
    const auto step = [&](const std::string& content) {
        return StepCounter(content, fields.zaehlLaenge, fields.abZeichen, fields.schritt,
                           countdown);
    };
    std::optional<std::string> next;
    std::string content = ObjectContent(document, ref);
    if (fields.global) {
        content =
            UpdateGlobalVariable(globalDirectory, fields.globalName,
                                 [&](const std::string& value) { return next = step(value); });
    } else {
        next = step(content);
    }
    SetObjectContent(document, ref, std::move(content));
    if (!next) return std::nullopt;
    return CounterLabel{ref, std::move(*next)};
}

void FinishCounterLabel(document::LabelDocument& document, const CounterLabel& label) {
    SetObjectContent(document, label.ref, label.nextContent);
}

}  // namespace labrix::variables
