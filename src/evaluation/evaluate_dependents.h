#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// Recomputes every text and barcode whose content comes from other objects ("Kopieren",
// "Verbinden mit") or from a global variable ("Globale Variable"), and re-measures counters and
// user values that keep a global variable, after the object `changed` changed. Without one, no
// object in particular changed. Returns the objects computed anew, which a view repaints: without
// a changed object every such object, otherwise those that depend on it. A changed object of
// negative index does nothing.
//
// One pass in drawing order: an object that copies from an object later in the order sees that
// object's content from before this pass. A text takes its `Zeilen` and measured size from the
// new content; a linked text applies its value format (`Feldwert`) unless the content is
// "Fehler"; a UCC/EAN-128 barcode gets its check digits refreshed.
std::vector<document::ObjectRef> evaluateDependents(document::LabelDocument& document,
                                                    std::optional<document::ObjectRef> changed,
                                                    const EvaluationContext& context);

// After the settings of changed were accepted: the pass of evaluateDependents, leaving changed
// itself with the content its dialog settled (even when it copies from itself).
std::vector<document::ObjectRef> evaluateDependentsOf(document::LabelDocument& document,
                                                      document::ObjectRef changed,
                                                      const EvaluationContext& context);

// The content a text or barcode takes from other objects or a global variable by its source,
// as evaluateDependents computes it: nothing for a source that takes none of them.
std::optional<std::string> dependentContent(const document::LabelDocument& document,
                                            document::ObjectRef ref,
                                            const EvaluationContext& context);

}  // namespace labrix::variables
