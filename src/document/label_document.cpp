#include "document/label_document.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace labrix::document {

namespace {

template <class Table>
auto& element(Table& table, std::int32_t index) {
    if (index < 1 || index > static_cast<std::int32_t>(table.size())) {
        throw std::out_of_range("object index " + std::to_string(index) + " outside its table");
    }
    return table[static_cast<std::size_t>(index - 1)];
}

template <class Table>
void eraseElement(Table& table, std::int32_t index) {
    element(table, index);  // range check
    table.erase(table.begin() + (index - 1));
}

template <class Object, class Table>
std::int32_t appendTo(Table& table, char kind, LoadedRecords& records) {
    Object* object = std::get_if<Object>(&records);
    if (object == nullptr) {
        throw std::invalid_argument(std::string("records do not belong to kind ") + kind);
    }
    if (static_cast<std::int32_t>(table.size()) >= LabelDocument::capacityOf(kind)) {
        return 0;
    }
    table.push_back(std::move(*object));
    return static_cast<std::int32_t>(table.size());
}

std::size_t kindSlot(char kind) {
    switch (kind) {
    case 'T': return 0;
    case 'B': return 1;
    case 'G': return 2;
    case 'O': return 3;
    case 'F': return 4;
    default: throw std::out_of_range(std::string("no object kind ") + kind);
    }
}

}  // namespace

std::int32_t LabelDocument::capacityOf(char kind) {
    switch (kind) {
    case 'T': return kTextCapacity;
    case 'B': return kBarcodeCapacity;
    case 'G': return kGraphicCapacity;
    case 'O': return kShapeCapacity;
    case 'F': return kFrameCapacity;
    default: return 0;
    }
}

std::int32_t LabelDocument::objectCount(char kind) const {
    const auto count = [](const auto& table) { return static_cast<std::int32_t>(table.size()); };
    switch (kind) {
    case 'T': return count(texts);
    case 'B': return count(barcodes);
    case 'G': return count(graphics);
    case 'O': return count(shapes);
    case 'F': return count(frames);
    default: return 0;
    }
}

bool LabelDocument::contains(ObjectRef ref) const {
    return ref.index >= 1 && ref.index <= objectCount(ref.kind);
}

bool LabelDocument::hasRoomFor(char kind) const {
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

std::int32_t LabelDocument::appendLoadedObject(char kind, LoadedRecords records) {
    switch (kind) {
    case 'T': return appendTo<TextObject>(texts, kind, records);
    case 'B': return appendTo<BarcodeObject>(barcodes, kind, records);
    case 'G': return appendTo<GraphicObject>(graphics, kind, records);
    case 'O': return appendTo<OBJEKTZEICHEN>(shapes, kind, records);
    case 'F': return appendTo<FORMATZEICHEN>(frames, kind, records);
    default: throw std::invalid_argument(std::string("no object kind ") + kind);
    }
}

void LabelDocument::eraseFromTable(ObjectRef ref) {
    if (contains(ref)) {
        std::vector<ObjectId>& ids = syncedIds(ref.kind);
        ids.erase(ids.begin() + (ref.index - 1));
    }
    switch (ref.kind) {
    case 'T': return eraseElement(texts, ref.index);
    case 'B': return eraseElement(barcodes, ref.index);
    case 'G': return eraseElement(graphics, ref.index);
    case 'O': return eraseElement(shapes, ref.index);
    case 'F': return eraseElement(frames, ref.index);
    default: throw std::out_of_range(std::string("no object kind ") + ref.kind);
    }
}

std::vector<ObjectId>& LabelDocument::syncedIds(char kind) const {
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

std::optional<ObjectRef> LabelDocument::refOf(ObjectId id) const {
    for (const char kind : kObjectKinds) {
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

const std::vector<ObjectId>& LabelDocument::idsOf(char kind) const { return syncedIds(kind); }

void LabelDocument::restoreIds(char kind, std::vector<ObjectId> ids) {
    if (ids.size() != static_cast<std::size_t>(objectCount(kind)))
        throw std::invalid_argument("ids do not match the objects of the kind");
    for (const ObjectId id : ids) lastId_ = std::max(lastId_, id);
    ids_.at(kindSlot(kind)) = std::move(ids);
}

}  // namespace labrix::document
