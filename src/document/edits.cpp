/*
 * Implements each user or client edit as a lambda passed to EditHistory::run, so every gesture
 * becomes one command. If a lambda throws, the command puts the document back as it found it
 * before the exception leaves run(). A lambda that finds nothing to do (an unknown id, equal
 * values) yields an empty command, which the history discards.
 */
#include "document/edits.h"

#include <stdexcept>

#include "document/object_content.h"
#include "document/object_operations.h"

namespace labrix::document {

namespace {

template <class Object>
void replace(std::vector<Object>& table, std::int32_t index, LoadedRecords& records) {
    // Checked before the table is touched, so an invalid_argument leaves the object as it was.
    // index is 1-based.
    Object* object = std::get_if<Object>(&records);
    if (object == nullptr) throw std::invalid_argument("records of another kind");
    table[static_cast<std::size_t>(index - 1)] = std::move(*object);
}

}  // namespace

DocumentChange moveObjects(EditHistory& history, const std::vector<ObjectId>& objects, double dx,
                           double dy) {
    return history.run(kMoveCaption, [&](LabelDocument& document) {
        for (const ObjectRef ref : document.refsOf(objects)) {
            GeometryFields fields = geometry(document, ref);
            fields.x = fields.x + dx;
            fields.y = fields.y + dy;
        }
    });
}

DocumentChange placeObjects(EditHistory& history, const char* caption,
                            const std::vector<std::pair<ObjectId, Geometry>>& places) {
    return history.run(caption, [&](LabelDocument& document) {
        // Ids that are no longer in the document are skipped.
        for (const auto& [id, place] : places)
            if (const std::optional<ObjectRef> ref = document.refOf(id))
                geometry(document, *ref).assign(place);
    });
}

std::vector<ObjectId> insertObjects(EditHistory& history,
                                    std::vector<std::pair<ObjectKind, LoadedRecords>> objects) {
    std::vector<ObjectId> inserted;
    history.run(kInsertCaption, [&](LabelDocument& document) {
        for (auto& [kind, records] : objects) {
            // Objects for a full table are skipped, so the result can be shorter than the input.
            if (!document.hasRoomFor(kind)) continue;
            const ObjectRef ref{.kind = kind,
                                .index = document.appendLoadedObject(kind, std::move(records))};
            document.order.push_back(ref);
            // The ids are read after appending, because appendLoadedObject assigns the new
            // object's place in its table.
            inserted.push_back(document.idOf(ref));
        }
    });
    // The result of run() is not used; the caller gets the new ids in input order, empty when
    // nothing fit.
    return inserted;
}

DocumentChange removeObjectsEdit(EditHistory& history, const std::vector<ObjectId>& objects) {
    return history.run(kRemoveCaption, [&](LabelDocument& document) {
        eraseObjects(document, document.refsOf(objects));
    });
}

DocumentChange reorderObject(EditHistory& history, ObjectId object, OrderPlace place) {
    return history.run(kOrderCaption, [&](LabelDocument& document) {
        const std::optional<ObjectRef> ref = document.refOf(object);
        // An unknown id changes nothing, so the history keeps no command for it.
        if (!ref) return;
        if (place == OrderPlace::First)
            orderFirst(document.order, *ref);
        else
            orderLast(document.order, *ref);
    });
}

DocumentChange applySettings(EditHistory& history, ObjectId object, LoadedRecords records,
                             DependentContents* dependents) {
    return history.run(kSettingsCaption, [&](LabelDocument& document) {
        const std::optional<ObjectRef> ref = document.refOf(object);
        if (!ref) return;
        switch (ref->kind) {
            case ObjectKind::Text: replace(document.texts, ref->index, records); break;
            case ObjectKind::Barcode: replace(document.barcodes, ref->index, records); break;
            case ObjectKind::Graphic: replace(document.graphics, ref->index, records); break;
            case ObjectKind::Shape: replace(document.shapes, ref->index, records); break;
            case ObjectKind::Frame: replace(document.frames, ref->index, records); break;
        }
        // Runs inside the same edit, so a single undo also takes back the dependents' refresh.
        if (dependents) dependents->refresh(document, *ref);
    });
}

DocumentChange changeContent(EditHistory& history, ObjectId object, std::string content) {
    return history.run(kContentCaption, [&](LabelDocument& document) {
        const std::optional<ObjectRef> ref = document.refOf(object);
        if (ref && (ref->kind == ObjectKind::Text || ref->kind == ObjectKind::Barcode))
            setObjectContent(document, *ref, std::move(content));
    });
}

DocumentChange changeSheetFormat(EditHistory& history, const format::SheetFormat& sheet) {
    // Assigning a sheet identical to the current one leaves the bytes the same, so no command is
    // kept.
    return history.run(kFormatCaption,
                       [&](LabelDocument& document) { document.sheetFormat = sheet; });
}

}  // namespace labrix::document
