/*
 * Builds an undoable command by snapshotting the document, running the edit, and comparing each
 * object's saved record bytes by id. Objects that vanished, appeared or differ decide which
 * records the before and after sides keep. Each side also keeps the full id lists and the drawing
 * order, and the sheet format, link and label group only when they differ. restore() rebuilds
 * every table from a side's ids, taking stored records for touched objects and the document's
 * current records for all others. So revert and reapply work only on the document as the other
 * left it.
 */
#include "document/edit_command.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "base/byte_io.h"
#include "document/object_record_io.h"

namespace labrix::document {

namespace {

// The object's record as a label file holds it: what tells whether an edit changed it.
std::string recordBytes(const LabelDocument& document, ObjectRef ref) {
    std::string bytes;
    base::ByteWriter out(bytes);
    writeObjectRecord(document, ref, out);
    return bytes;
}

std::size_t slotOf(ObjectKind kind) {
    // The position of kind in kObjectKinds, used as the index into the per-kind id arrays.
    return static_cast<std::size_t>(
        std::find(std::begin(kObjectKinds), std::end(kObjectKinds), kind) -
        std::begin(kObjectKinds));
}

// Everything of the saved document an edit may change, to compare with afterwards.
struct Snapshot {
    std::array<std::vector<ObjectId>, 5> ids;
    // Keyed by id: where the object sat and its record bytes, so the same object can be found
    // across an edit that shifts table indexes.
    std::map<ObjectId, std::pair<ObjectRef, std::string>> bytes;
    std::vector<ObjectId> order;
    format::SheetFormat sheetFormat;
    datasource::DatabaseLink link;
    std::vector<std::string> labelGroup;

    explicit Snapshot(const LabelDocument& document)
        : sheetFormat(document.sheetFormat),
          link(document.databaseLink),
          labelGroup(document.labelGroup) {
        for (const ObjectKind kind : kObjectKinds) {
            ids[slotOf(kind)] = document.idsOf(kind);
            for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
                const ObjectRef ref{.kind = kind, .index = index};
                bytes.emplace(document.idOf(ref), std::make_pair(ref, recordBytes(document, ref)));
            }
        }
        for (const ObjectRef& ref : document.order) order.push_back(document.idOf(ref));
    }
};

bool sameSheet(const format::SheetFormat& a, const format::SheetFormat& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

EditCommand::EditCommand(std::string caption, LabelDocument& document,
                         const std::function<void(LabelDocument&)>& edit)
    : caption_(std::move(caption)) {
    const Snapshot was(document);
    // Loaded for every object, because the edit may remove or change any of them and the bytes
    // alone cannot rebuild a record.
    std::map<ObjectId, LoadedRecords> recordsBefore;
    for (const auto& [id, place] : was.bytes)
        recordsBefore.emplace(id, recordsOf(document, place.first));

    try {
        edit(document);
    } catch (...) {
        // An edit that fails half-way leaves the document as it found it.
        Side whole;
        // Every table is rebuilt from the records taken before the edit, since no comparison has
        // been made yet.
        whole.ids = was.ids;
        whole.records = std::move(recordsBefore);
        whole.order = was.order;
        whole.sheetFormat = was.sheetFormat;
        whole.link = was.link;
        whole.labelGroup = was.labelGroup;
        restore(document, whole);
        throw;
    }

    const Snapshot is(document);
    before_.ids = was.ids;
    after_.ids = is.ids;
    before_.order = was.order;
    after_.order = is.order;
    for (const auto& [id, place] : was.bytes) {
        const auto now = is.bytes.find(id);
        if (now == is.bytes.end()) {
            // A removed object is kept only on the before side. Undoing marks it inserted and
            // redoing marks it removed.
            before_.records.emplace(id, recordsBefore.at(id));
            after_.change.removed.push_back(id);
            before_.change.inserted.push_back(id);
        } else if (now->second.second != place.second) {
            before_.records.emplace(id, recordsBefore.at(id));
            after_.records.emplace(id, recordsOf(document, now->second.first));
            after_.change.changed.push_back(id);
            before_.change.changed.push_back(id);
        }
    }
    // New objects exist only after the edit, so only the after side holds their records.
    for (const auto& [id, place] : is.bytes) {
        if (was.bytes.count(id) != 0) continue;
        after_.records.emplace(id, recordsOf(document, place.first));
        after_.change.inserted.push_back(id);
        before_.change.removed.push_back(id);
    }
    // Table positions move when an object before them goes: the order of ids tells.
    if (was.order != is.order || was.ids != is.ids)
        after_.change.orderChanged = before_.change.orderChanged = true;
    // The optionals stay empty when the sheet is unchanged, and restore() then leaves the
    // document's sheet format as it is.
    if (!sameSheet(was.sheetFormat, is.sheetFormat)) {
        before_.sheetFormat = was.sheetFormat;
        after_.sheetFormat = is.sheetFormat;
        after_.change.sheetFormatChanged = before_.change.sheetFormatChanged = true;
    }
    // The link and the label group are stored together whenever either one differs.
    if (was.link != is.link || was.labelGroup != is.labelGroup) {
        before_.link = was.link;
        after_.link = is.link;
        before_.labelGroup = was.labelGroup;
        after_.labelGroup = is.labelGroup;
        after_.change.linkChanged = before_.change.linkChanged = true;
    }
}

// Rebuilds each table in the side's order of ids: the records of touched objects come from the
// side, the others stay as they are now.
DocumentChange EditCommand::restore(LabelDocument& document, const Side& side) {
    // Collected before the tables are cleared, because untouched objects are rebuilt from these
    // records.
    std::map<ObjectId, LoadedRecords> current;
    for (const ObjectKind kind : kObjectKinds)
        for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
            const ObjectRef ref{.kind = kind, .index = index};
            current.emplace(document.idOf(ref), recordsOf(document, ref));
        }
    std::map<ObjectId, ObjectRef> places;
    document.texts.clear();
    document.barcodes.clear();
    document.graphics.clear();
    document.shapes.clear();
    document.frames.clear();
    for (const ObjectKind kind : kObjectKinds) {
        const std::vector<ObjectId>& ids = side.ids[slotOf(kind)];
        for (const ObjectId id : ids) {
            const auto stored = side.records.find(id);
            // An id without stored records must be in the document now; at() throws otherwise.
            LoadedRecords records = stored != side.records.end() ? stored->second : current.at(id);
            // Objects get fresh 1-based indexes in the side's id order. places maps each id to its
            // new ref, which rebuilds the drawing order below.
            const std::int32_t index = document.appendLoadedObject(kind, std::move(records));
            places[id] = ObjectRef{.kind = kind, .index = index};
        }
        // Gives the rebuilt table the side's ids, so ids stay the same across undo and redo.
        document.restoreIds(kind, ids);
    }
    document.order.clear();
    for (const ObjectId id : side.order) document.order.push_back(places.at(id));
    if (side.sheetFormat) document.sheetFormat = *side.sheetFormat;
    if (side.link) document.databaseLink = *side.link;
    if (side.labelGroup) document.labelGroup = *side.labelGroup;
    return side.change;
}

namespace {

void replaceContent(LoadedRecords& records, const std::string& was, const std::string& now) {
    if (TextObject* text = std::get_if<TextObject>(&records)) {
        // Only content still equal to was is replaced. A record the edit itself changed keeps its
        // own value.
        if (text->strings.Text == was) text->strings.Text = now;
    } else if (BarcodeObject* barcode = std::get_if<BarcodeObject>(&records)) {
        if (barcode->strings.BarcodeDaten == was) {
            barcode->strings.BarcodeDaten = now;
            // A barcode's stored length follows its new content, counted in bytes.
            barcode->layout.DatenLaenge = static_cast<std::int32_t>(now.size());
        }
    }
}

}  // namespace

void EditCommand::keepCounterValue(ObjectId object, const std::string& was,
                                   const std::string& now) {
    // Both sides are updated, so neither undo nor redo brings back the old counter value.
    for (Side* side : {&before_, &after_}) {
        const auto records = side->records.find(object);
        if (records != side->records.end()) replaceContent(records->second, was, now);
    }
}

DocumentChange EditCommand::revert(LabelDocument& document) const {
    return restore(document, before_);
}

DocumentChange EditCommand::reapply(LabelDocument& document) const {
    return restore(document, after_);
}

}  // namespace labrix::document
