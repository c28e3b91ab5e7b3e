#include "document/label_document.h"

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
    switch (ref.kind) {
    case 'T': return eraseElement(texts, ref.index);
    case 'B': return eraseElement(barcodes, ref.index);
    case 'G': return eraseElement(graphics, ref.index);
    case 'O': return eraseElement(shapes, ref.index);
    case 'F': return eraseElement(frames, ref.index);
    default: throw std::out_of_range(std::string("no object kind ") + ref.kind);
    }
}

}  // namespace labrix::document
