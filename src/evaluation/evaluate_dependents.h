#pragma once

#include <cstdint>
#include <vector>

#include "document/label_document.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// Recomputes every text and barcode whose content comes from other objects ("Kopieren",
// "Verbinden mit") or from a global variable ("Globale Variable"), and re-measures counters and
// user values that keep a global variable, after the object (changedKind, changedIndex) changed.
// Returns the objects computed anew from the changed object, which a view repaints: with
// changedIndex 0 (no object in particular) every such object. A negative changedIndex does
// nothing.
//
// One pass in drawing order: an object that copies from an object later in the order sees that
// object's content from before this pass. A text takes its `Zeilen` and measured size from the
// new content; a linked text applies its value format (`Feldwert`) unless the content is
// "Fehler"; a UCC/EAN-128 barcode gets its check digits refreshed.
std::vector<document::ObjectRef> EvaluateDependents(document::LabelDocument& document,
                                                    char changedKind, std::int32_t changedIndex,
                                                    const EvaluationContext& context);

}  // namespace labrix::variables
