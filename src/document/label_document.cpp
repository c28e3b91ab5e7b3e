/*
 * Keeps one table per object kind with 1-based, range-checked access, and beside each table a list
 * of ids. syncedIds reconciles that list with the table on every read, so ids are kept in mutable
 * members and assigned even through const calls. New tail objects get fresh ids from lastId_, and
 * a table that shrank loses its tail ids. eraseFromTable removes an id together with its record so
 * the ids stay aligned with the objects. refOf looks for an id across the kinds in kObjectKinds
 * order.
 */
#include "document/label_document.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace labrix::document {

namespace {

// Index i is element i - 1: with 3 elements, index 3 gives table[2], while 0 and 4 throw.
template <class Table>
auto& element(Table& table, std::int32_t index) {
    if (index < 1 || index > static_cast<std::int32_t>(table.size())) {
        throw std::out_of_range("object index " + std::to_string(index) + " outside its table");
    }
    return table[static_cast<std::size_t>(index - 1)];
}

template <class Table>
void eraseElement(Table& table, std::int32_t index) {
    // Checked before erase, because an iterator outside the vector makes erase undefined.
    element(table, index);  // range check
    table.erase(table.begin() + (index - 1));
}

// A wrong alternative throws even when the table is full. A full table returns 0 before anything
// is moved. Otherwise the new size is the new 1-based index: 98 barcodes become 99 and return 99,
// and with 99 already present it returns 0.
template <class Object, class Table>
std::int32_t appendTo(Table& table, ObjectKind kind, LoadedRecords& records) {
    Object* object = std::get_if<Object>(&records);
    if (object == nullptr) {
        throw std::invalid_argument(std::string("records do not belong to kind ") +
                                    kindLetter(kind));
    }
    if (static_cast<std::int32_t>(table.size()) >= LabelDocument::capacityOf(kind)) {
        return 0;
    }
    table.push_back(std::move(*object));
    return static_cast<std::int32_t>(table.size());
}

// The slot of a kind in ids_, in kObjectKinds order.
std::size_t kindSlot(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text: return 0;
    case ObjectKind::Barcode: return 1;
    case ObjectKind::Graphic: return 2;
    case ObjectKind::Shape: return 3;
    case ObjectKind::Frame: return 4;
    }
    throw std::out_of_range("no object kind");
}

}  // namespace

// A value outside the kinds gets capacity 0, so hasRoomFor is false for it.
std::int32_t LabelDocument::capacityOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text: return kTextCapacity;
    case ObjectKind::Barcode: return kBarcodeCapacity;
    case ObjectKind::Graphic: return kGraphicCapacity;
    case ObjectKind::Shape: return kShapeCapacity;
    case ObjectKind::Frame: return kFrameCapacity;
    }
    return 0;
}

std::int32_t LabelDocument::objectCount(ObjectKind kind) const {
    const auto count = [](const auto& table) { return static_cast<std::int32_t>(table.size()); };
    switch (kind) {
    case ObjectKind::Text: return count(texts);
    case ObjectKind::Barcode: return count(barcodes);
    case ObjectKind::Graphic: return count(graphics);
    case ObjectKind::Shape: return count(shapes);
    case ObjectKind::Frame: return count(frames);
    }
    return 0;
}

bool LabelDocument::contains(ObjectRef ref) const {
    return ref.index >= 1 && ref.index <= objectCount(ref.kind);
}

// The order's 200 entries are fewer than the tables' 695 places together, so the drawing order can
// be the limit even when every table has room.
bool LabelDocument::hasRoomFor(ObjectKind kind) const {
    return objectCount(kind) < capacityOf(kind) && orderCount() < kOrderCapacity;
}

ObjectRef LabelDocument::orderAt(std::int32_t position) const { return element(order, position); }

TextObject& LabelDocument::text(std::int32_t index) { return element(texts, index); }
const TextObject& LabelDocument::text(std::int32_t index) const { return element(texts, index); }
BarcodeObject& LabelDocument::barcode(std::int32_t index) { return element(barcodes, index); }
const BarcodeObject& LabelDocument::barcode(std::int32_t index) const { return element(barcodes, index); }
GraphicObject& LabelDocument::graphic(std::int32_t index) { return element(graphics, index); }
const GraphicObject& LabelDocument::graphic(std::int32_t index) const { return element(graphics, index); }
OBJEKTZEICHEN& LabelDocument::shape(std::int32_t index) { return element(shapes, index); }
const OBJEKTZEICHEN& LabelDocument::shape(std::int32_t index) const { return element(shapes, index); }
FORMATZEICHEN& LabelDocument::frame(std::int32_t index) { return element(frames, index); }
const FORMATZEICHEN& LabelDocument::frame(std::int32_t index) const { return element(frames, index); }

std::int32_t LabelDocument::appendLoadedObject(ObjectKind kind, LoadedRecords records) {
    switch (kind) {
    case ObjectKind::Text: return appendTo<TextObject>(texts, kind, records);
    case ObjectKind::Barcode: return appendTo<BarcodeObject>(barcodes, kind, records);
    case ObjectKind::Graphic: return appendTo<GraphicObject>(graphics, kind, records);
    case ObjectKind::Shape: return appendTo<OBJEKTZEICHEN>(shapes, kind, records);
    case ObjectKind::Frame: return appendTo<FORMATZEICHEN>(frames, kind, records);
    }
    throw std::invalid_argument("no object kind");
}

// The ids are synced and the matching id is erased first, so later ids move down with their
// records. For a ref to no object the ids stay untouched and eraseElement throws.
void LabelDocument::eraseFromTable(ObjectRef ref) {
    if (contains(ref)) {
        std::vector<ObjectId>& ids = syncedIds(ref.kind);
        ids.erase(ids.begin() + (ref.index - 1));
    }
    switch (ref.kind) {
    case ObjectKind::Text: return eraseElement(texts, ref.index);
    case ObjectKind::Barcode: return eraseElement(barcodes, ref.index);
    case ObjectKind::Graphic: return eraseElement(graphics, ref.index);
    case ObjectKind::Shape: return eraseElement(shapes, ref.index);
    case ObjectKind::Frame: return eraseElement(frames, ref.index);
    }
}

// Only the tail is reconciled: with 3 objects, ids [5, 6] and lastId_ 6, the list becomes [5, 6,
// 7]. A table cut to 1 object leaves [5]. Any removal other than at the end has to go through
// eraseFromTable, or the ids would drift off their objects.
std::vector<ObjectId>& LabelDocument::syncedIds(ObjectKind kind) const {
    std::vector<ObjectId>& ids = ids_.at(kindSlot(kind));
    const auto count = static_cast<std::size_t>(objectCount(kind));
    if (ids.size() > count) ids.resize(count);
    while (ids.size() < count) ids.push_back(++lastId_);
    return ids;
}

ObjectId LabelDocument::idOf(ObjectRef ref) const {
    if (!contains(ref)) return 0;
    return syncedIds(ref.kind)[static_cast<std::size_t>(ref.index - 1)];
}

// Every kind is synced while searching, which can give ids to objects added since the last read.
// An id of 0 never matches.
std::optional<ObjectRef> LabelDocument::refOf(ObjectId id) const {
    for (const ObjectKind kind : kObjectKinds) {
        const std::vector<ObjectId>& ids = syncedIds(kind);
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (id != 0 && found != ids.end())
            return ObjectRef{.kind = kind, .index = static_cast<std::int32_t>(found - ids.begin()) + 1};
    }
    return std::nullopt;
}

std::vector<ObjectRef> LabelDocument::refsOf(const std::vector<ObjectId>& ids) const {
    std::vector<ObjectRef> refs;
    for (const ObjectId id : ids)
        if (const std::optional<ObjectRef> ref = refOf(id)) refs.push_back(*ref);
    return refs;
}

const std::vector<ObjectId>& LabelDocument::idsOf(ObjectKind kind) const { return syncedIds(kind); }

// Raising lastId_ to the highest restored id keeps later new ids from repeating it.
void LabelDocument::restoreIds(ObjectKind kind, std::vector<ObjectId> ids) {
    if (ids.size() != static_cast<std::size_t>(objectCount(kind)))
        throw std::invalid_argument("ids do not match the objects of the kind");
    for (const ObjectId id : ids) lastId_ = std::max(lastId_, id);
    ids_.at(kindSlot(kind)) = std::move(ids);
}

// The accessors throw std::out_of_range for an index outside its table.
LoadedRecords recordsOf(const LabelDocument& document, ObjectRef ref) {
    switch (ref.kind) {
        case ObjectKind::Text: return document.text(ref.index);
        case ObjectKind::Barcode: return document.barcode(ref.index);
        case ObjectKind::Graphic: return document.graphic(ref.index);
        case ObjectKind::Shape: return document.shape(ref.index);
        case ObjectKind::Frame: return document.frame(ref.index);
    }
    throw std::out_of_range("no object kind");
}

}  // namespace labrix::document
