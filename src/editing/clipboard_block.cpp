/*
 * Turns objects into a clipboard block and back. writeClipboardBlock writes the records into a
 * buffer of their own, then puts the header in front: the count, the total size and the frame
 * corner. readClipboardBlock checks that header against the block before readRecords parses the
 * records on a scratch document, and drops the whole block on any mismatch. pasteObjects moves the
 * read records by the distance from the stored corner to the paste point and inserts them as one
 * edit, while clipboardText gives the plain text for a single text or barcode.
 */
#include "editing/clipboard_block.h"

#include <cmath>
#include <cstdint>

#include "base/byte_io.h"
#include "document/edits.h"
#include "document/object_content.h"
#include "document/object_record_header.h"
#include "document/object_record_io.h"

namespace labrix::editing {

namespace {

using document::LabelDocument;
using document::LoadedRecords;
using document::ObjectKind;
using document::ObjectRef;

// The object count, the block's size and the frame's two edges.
constexpr std::size_t kBlockHeaderSize = 24;

// The records of the block after its header, read into a document of their own; nothing when
// one of them is damaged.
std::optional<std::vector<std::pair<ObjectKind, LoadedRecords>>> readRecords(
    base::ByteReader& in, std::int32_t count, const base::LocalDateTime& now) {
    // The records are read into a label of their own, so nothing read reaches an open label until
    // pasteObjects inserts it; recordsOf then takes each one out by its reference.
    LabelDocument scratch;
    std::vector<ObjectRef> read;
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            const document::RecordHeader header = document::readRecordHeader(in);
            const std::optional<ObjectKind> kind = document::kindFromLetter(header.kind);
            // A kind letter that names no kind ends the read, so an unknown object never takes
            // part.
            if (!kind) return std::nullopt;
            read.push_back({.kind = *kind,
                            .index = document::readObjectRecord(scratch, *kind, header, in,
                                                                document::kLabelFileVersion, now)});
        }
    } catch (const base::TruncatedInput&) {
        // Both failures give nothing for the whole block rather than the objects read before the
        // damage.
        return std::nullopt;
    } catch (const document::InvalidRecord&) {
        return std::nullopt;
    }
    std::vector<std::pair<ObjectKind, LoadedRecords>> objects;
    for (const ObjectRef ref : read) objects.emplace_back(ref.kind, document::recordsOf(scratch, ref));
    return objects;
}

// Adds the offset to any layout with XPos and YPos fields.
template <class Layout>
void shift(Layout& layout, double dx, double dy) {
    layout.XPos = layout.XPos + dx;
    layout.YPos = layout.YPos + dy;
}

// Text, barcode and graphic records keep their position in their layout. Any other alternative is
// taken as OBJEKTZEICHEN, and std::get throws std::bad_variant_access if the records hold
// something else.
void shift(LoadedRecords& records, double dx, double dy) {
    if (auto* text = std::get_if<document::TextObject>(&records))
        shift(text->layout, dx, dy);
    else if (auto* barcode = std::get_if<document::BarcodeObject>(&records))
        shift(barcode->layout, dx, dy);
    else if (auto* graphic = std::get_if<document::GraphicObject>(&records))
        shift(graphic->layout, dx, dy);
    else
        shift(std::get<document::OBJEKTZEICHEN>(records), dx, dy);
}

}  // namespace

std::string writeClipboardBlock(const LabelDocument& document,
                                const std::vector<document::ObjectId>& objects, double leftMm,
                                double topMm) {
    const std::vector<ObjectRef> refs = document.refsOf(objects);
    // The records are written first so that their total length is known when the header's size
    // field is written.
    std::string records;
    base::ByteWriter recordsOut(records);
    for (const ObjectRef ref : refs) document::writeObjectRecord(document, ref, recordsOut);

    std::string block;
    base::ByteWriter out(block);
    out.putI32(static_cast<std::int32_t>(refs.size()));
    // The size covers the header too, so it equals the whole block: records of 300 bytes give 324.
    out.putI32(static_cast<std::int32_t>(kBlockHeaderSize + records.size()));
    out.putValue(leftMm);
    out.putValue(topMm);
    out.put(records);
    return block;
}

std::optional<ClipboardObjects> readClipboardBlock(std::string_view block,
                                                   const base::LocalDateTime& now) {
    // A block shorter than its header cannot even hold the count and corner.
    if (block.size() < kBlockHeaderSize) return std::nullopt;
    base::ByteReader in(block);
    const std::int32_t count = in.readI32();
    const std::int32_t size = in.readI32();
    ClipboardObjects objects;
    objects.leftMm = in.read<double>();
    objects.topMm = in.read<double>();
    // Every record has at least its header, so a count beyond that cannot be true.
    if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / document::kRecordHeaderSize)
        return std::nullopt;
    // The stored size must equal the block's real length, so a cut-off block or one with extra
    // bytes is refused.
    if (size < 0 || static_cast<std::size_t>(size) != block.size()) return std::nullopt;
    // A corner that is NaN or infinite would carry into every pasted position through the shift.
    if (!std::isfinite(objects.leftMm) || !std::isfinite(objects.topMm)) return std::nullopt;

    auto records = readRecords(in, count, now);
    // Bytes left over after the counted records also mean the count and the data disagree.
    if (!records || !in.atEnd()) return std::nullopt;
    objects.objects = std::move(*records);
    return objects;
}

std::vector<document::ObjectId> pasteObjects(document::EditHistory& history,
                                             ClipboardObjects objects, double xMm, double yMm) {
    // Every object moves by the same offset: a frame stored at (10, 20) pasted at (15, 18) shifts
    // each one by (5, −2).
    for (auto& object : objects.objects)
        shift(object.second, xMm - objects.leftMm, yMm - objects.topMm);
    return document::insertObjects(history, std::move(objects.objects));
}

std::string clipboardText(const LabelDocument& document,
                          const std::vector<document::ObjectId>& objects) {
    const std::vector<ObjectRef> refs = document.refsOf(objects);
    // No object or several objects give no plain text.
    if (refs.size() != 1) return {};
    const ObjectRef ref = refs.front();
    // Other kinds have no content to put beside the block.
    if (ref.kind != ObjectKind::Text && ref.kind != ObjectKind::Barcode) return {};
    return document::objectContent(document, ref);
}

}  // namespace labrix::editing
