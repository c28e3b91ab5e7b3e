#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "document/label_document.h"

namespace labrix::variables {

// Counters while printing. For each label (or batch of identical labels) the print job, for
// each counter it steps:
//   auto label = beginCounterLabel(document, ref, countdown, globalDirectory);
//   if (!label) -> the counter is not a whole number: abort the printer document;
//   draw the object (its content is the value of this label);
//   finishCounterLabel(document, *label);
//   evaluateDependents(document, ref, context);

// Whether the print job draws and steps the object as a counter: a text or barcode with the
// source "Increment" and an `AendernAlle` above 0.
bool isSteppedCounter(const document::LabelDocument& document, document::ObjectRef ref);

// One counter on one label: the content to step to once the label is drawn.
struct CounterLabel {
    document::ObjectRef ref;
    std::string nextContent;
};

// Prepares a counter for a label with this label's countdown. A counter with `Global` set takes
// its content from its variable file, and the step after this label is written to that file at
// once in the same locked read-step-write, so two programs printing with one variable never
// print the same value. A barcode's `DatenLaenge` follows its content.
// Nothing when the counter field is not a whole number (stepCounter): the content is then the
// one to print, no variable was written, and the print job must stop. Throws std::out_of_range
// when ref names no text or barcode.
[[nodiscard]] std::optional<CounterLabel> beginCounterLabel(
    document::LabelDocument& document, document::ObjectRef ref, std::int32_t countdown,
    const std::filesystem::path& globalDirectory);

// After the label is drawn: the counter's content moves on to the stepped value.
void finishCounterLabel(document::LabelDocument& document, const CounterLabel& label);

}  // namespace labrix::variables
