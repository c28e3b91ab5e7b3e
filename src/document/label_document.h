#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "datasource/database_link.h"
#include "document/objects.h"
#include "document/records.h"
#include "document/templates.h"
#include "format/sheet_format.h"

namespace labrix::document {

inline constexpr int kTextCapacity = 199;
inline constexpr int kBarcodeCapacity = 99;
inline constexpr int kGraphicCapacity = 99;
inline constexpr int kShapeCapacity = 99;
inline constexpr int kFrameCapacity = 199;
inline constexpr int kOrderCapacity = 200;

// The kinds of the objects, in the order of their tables.
inline constexpr ObjectKind kObjectKinds[] = {ObjectKind::Text, ObjectKind::Barcode,
                                              ObjectKind::Graphic, ObjectKind::Shape,
                                              ObjectKind::Frame};

// The lasting name of an object within its document: table numbers shift when an object before
// it is removed, its id does not. 0 names no object.
using ObjectId = std::uint32_t;

// Records of one object as read from a file or the clipboard: shapes and frames share a layout.
using LoadedRecords = std::variant<TextObject, BarcodeObject, GraphicObject, OBJEKTZEICHEN>;

// One label as its file keeps it. Object indices are dense and 1-based: object i of a kind is
// element i - 1 of its table; a table never grows beyond its kind's capacity.
class LabelDocument {
public:
    std::string fileName = "NONAME1";
    // The view the label was saved with (its zoom as a window resolution, its scroll position),
    // which whoever shows it starts from. Drawing and measuring are given their own resolution.
    std::int32_t pixelsPerInch = 120;
    std::int32_t scrollX = 0;
    std::int32_t scrollY = 0;

    format::SheetFormat sheetFormat;
    datasource::DatabaseLink databaseLink;
    std::vector<std::string> labelGroup;  // "path=count"

    std::vector<TextObject> texts;
    std::vector<BarcodeObject> barcodes;
    std::vector<GraphicObject> graphics;
    std::vector<OBJEKTZEICHEN> shapes;
    std::vector<FORMATZEICHEN> frames;

    std::vector<ObjectRef> order;      // drawing order, position 1 first (lowest)

    ObjectTemplates templates;         // what the settings dialogs edit

    std::int32_t separatorChar = 102;

    // Table size of a kind.
    static std::int32_t capacityOf(ObjectKind kind);

    // Number of objects of a kind.
    std::int32_t objectCount(ObjectKind kind) const;
    // Whether ref names an existing object.
    bool contains(ObjectRef ref) const;
    // Whether one more object of the kind fits its table and the drawing order.
    bool hasRoomFor(ObjectKind kind) const;

    std::int32_t orderCount() const { return static_cast<std::int32_t>(order.size()); }
    // Entry at position 1..orderCount(); throws std::out_of_range outside.
    ObjectRef orderAt(std::int32_t position) const;

    // Object index of its kind, 1..count; throw std::out_of_range outside.
    TextObject& text(std::int32_t index);
    const TextObject& text(std::int32_t index) const;
    BarcodeObject& barcode(std::int32_t index);
    const BarcodeObject& barcode(std::int32_t index) const;
    GraphicObject& graphic(std::int32_t index);
    const GraphicObject& graphic(std::int32_t index) const;
    OBJEKTZEICHEN& shape(std::int32_t index);
    const OBJEKTZEICHEN& shape(std::int32_t index) const;
    FORMATZEICHEN& frame(std::int32_t index);
    const FORMATZEICHEN& frame(std::int32_t index) const;

    // Appends records read from a file or the clipboard to the kind's table only; the caller
    // sets the drawing order. Returns the new index, or 0 when the table is full (nothing is
    // written then). Throws std::invalid_argument when the records do not belong to the kind.
    std::int32_t appendLoadedObject(ObjectKind kind, LoadedRecords records);

    // Frees the object's records; the later objects of its kind move down one index. Drawing
    // order, selection and links are the caller's. Throws std::out_of_range when ref names no
    // object.
    void eraseFromTable(ObjectRef ref);

    // The id of the object ref names, 0 for none. An object gets its id when it first counts in
    // its table and keeps it through removals before it; no id is given twice in a document.
    ObjectId idOf(ObjectRef ref) const;
    // Where the object with the id is now; nothing when it is not in the document.
    std::optional<ObjectRef> refOf(ObjectId id) const;
    // Where the objects with the ids are now, in the order given, leaving out those gone.
    std::vector<ObjectRef> refsOf(const std::vector<ObjectId>& ids) const;
    // The ids of a kind's objects in table order.
    const std::vector<ObjectId>& idsOf(ObjectKind kind) const;
    // Gives a kind's objects these ids, in table order, as an undo restores them.
    void restoreIds(ObjectKind kind, std::vector<ObjectId> ids);

private:
    // The ids follow the tables: objects appended to a table get new ids, a table cut short
    // (a new file read) loses the ids of what it lost.
    std::vector<ObjectId>& syncedIds(ObjectKind kind) const;

    mutable std::array<std::vector<ObjectId>, 5> ids_;
    mutable ObjectId lastId_ = 0;
};

// A copy of the records of the object ref names. Throws std::out_of_range when it names none.
LoadedRecords recordsOf(const LabelDocument& document, ObjectRef ref);

}  // namespace labrix::document
