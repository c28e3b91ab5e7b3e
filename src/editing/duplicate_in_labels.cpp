/*
 * Sets the duplication flag of the given objects to the value the settings dialogs store, as one
 * edit of the history. duplicatedFlag finds the field in the record of each kind and hands it back
 * by reference, so the edit writes straight into the document the history gives it.
 */
#include <stdexcept>

#include "editing/arrange.h"

namespace labrix::editing {

namespace {

// The value the settings dialogs store for "In Etiketten duplizieren".
constexpr std::int32_t kDuplicated = 255;

// Shapes and frames keep the flag in their record itself, the other kinds in their layout.
std::int32_t& duplicatedFlag(document::LabelDocument& document, document::ObjectRef ref) {
    switch (ref.kind) {
        case document::ObjectKind::Text: return document.text(ref.index).layout.Duplizieren;
        case document::ObjectKind::Barcode: return document.barcode(ref.index).layout.Duplizieren;
        case document::ObjectKind::Graphic: return document.graphic(ref.index).layout.Duplizieren;
        case document::ObjectKind::Shape: return document.shape(ref.index).Duplizieren;
        case document::ObjectKind::Frame: return document.frame(ref.index).Duplizieren;
    }
    // Reached only for a kind value outside the five the switch covers.
    throw std::out_of_range("no object kind");
}

}  // namespace

document::DocumentChange duplicateInLabels(document::EditHistory& history,
                                           const std::vector<document::ObjectId>& objects) {
    return history.run(kDuplicateCaption, [&](document::LabelDocument& document) {
        for (const document::ObjectRef ref : document.refsOf(objects))
            duplicatedFlag(document, ref) = kDuplicated;
    });
}

}  // namespace labrix::editing
