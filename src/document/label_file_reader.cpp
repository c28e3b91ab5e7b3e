#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_io.h"
#include "base/file_io.h"
#include "document/label_file.h"
#include "document/label_file_database_override.h"
#include "document/object_record_database.h"
#include "document/object_record_io.h"
#include "format/sheet_format_io.h"

// A file that states what a document cannot hold is refused as a whole with "Laden nicht
// möglich!", so that no part of a label is ever shown, printed or saved over the complete file:
// - a record cut short by the end of the file (also a header cut short);
// - a negative length, a font block other than 64 bytes (version 3 on), more than 11 link
//   slots, a picture that is none of the known streams or whose stated size does not fit;
// - more objects of a kind than its table holds;
// - a drawing order entry whose kind letter names no object kind;
// - a drawing order with a negative count or more than 200 entries, or one that does not name
//   every object of the file exactly once;
// - a resolution (pixels per inch) of 0 or below.

namespace labrix::document {

namespace {

constexpr std::string_view kNotALabel = "Keine g\xFCltige Etikettendatei!";
constexpr std::string_view kLoadFailed = "Laden nicht m\xF6glich!";

constexpr std::int32_t kFirstVersionWithViewPosition = 2;
// The stored resolution is the window's at rest, of a zoom from 30 to 400 %.
constexpr std::int32_t kLeastRestingPixelsPerInch = 36;
constexpr std::int32_t kMostRestingPixelsPerInch = 480;

std::int32_t clampedToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

void clearObjects(LabelDocument& document) {
    document.texts.clear();
    document.barcodes.clear();
    document.graphics.clear();
    document.shapes.clear();
    document.frames.clear();
    document.order.clear();
}

std::vector<ObjectRef> readDrawingOrder(base::ByteReader& in, std::int32_t count) {
    std::vector<ObjectRef> order(static_cast<std::size_t>(count));
    for (ObjectRef& ref : order) {
        const std::optional<ObjectKind> kind = kindFromLetter(in.read<char>());
        if (!kind) throw InvalidRecord("drawing order names no object kind");
        ref.kind = *kind;
        in.skip(3);
        ref.index = in.readI32();
    }
    return order;
}

// Painting, hit testing and removal walk the drawing order into the tables: it has to name
// every object exactly once.
void requireCompleteDrawingOrder(const LabelDocument& document) {
    std::int32_t objects = 0;
    for (const ObjectKind kind : kObjectKinds) objects += document.objectCount(kind);
    if (document.orderCount() != objects) throw InvalidRecord("drawing order and objects differ in number");
    std::vector<ObjectRef> sorted = document.order;
    const auto before = [](const ObjectRef& a, const ObjectRef& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.index < b.index;
    };
    std::sort(sorted.begin(), sorted.end(), before);
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        throw InvalidRecord("drawing order names an object twice");
    }
    const auto missing = [&](const ObjectRef& ref) { return !document.contains(ref); };
    if (std::any_of(sorted.begin(), sorted.end(), missing)) throw InvalidRecord("drawing order names a missing object");
}

void readDataSource(LabelDocument& document, const RecordHeader& header, base::ByteReader& in,
                    const LabelLoadContext& context) {
    readDatabaseRecord(document, header, in);
    applyDatabaseOverride(document.databaseLink, context.globalDirectory);
    if (document.databaseLink.databaseName.empty() || !context.openDataSource) return;
    try {
        context.openDataSource(document);
    } catch (...) {
        // The label loads without an open source; the caller sees that and reports it.
    }
}

void readLabel(LabelDocument& document, base::ByteReader& in, const LabelLoadContext& context) {
    clearObjects(document);
    document.pixelsPerInch = in.readI32();
    if (document.pixelsPerInch <= 0) throw InvalidRecord("resolution of 0 or below");
    // A resolution beyond any zoom would make the window and its exports unusable; the label
    // itself does not depend on it.
    document.pixelsPerInch = std::clamp(document.pixelsPerInch, kLeastRestingPixelsPerInch,
                                        kMostRestingPixelsPerInch);
    const std::int32_t version = in.readI32();
    const std::optional<format::SheetFormat> sheet =
        format::sheetFormatFromStoredBlock(in.take(format::storedSheetFormatSize(version)));
    if (!sheet) throw InvalidRecord("sheet format block");
    document.sheetFormat = *sheet;
    const std::int32_t orderCount = in.readI32();
    if (orderCount < 0 || orderCount > kOrderCapacity) throw InvalidRecord("drawing order count");

    if (context.printers != nullptr) selectStoredPrinter(document.sheetFormat, *context.printers);

    const std::int64_t pixelsPerInch = document.pixelsPerInch;
    if (version < kFirstVersionWithViewPosition) {
        document.scrollX = document.scrollY = clampedToInt32(pixelsPerInch * 300 / 254);
    } else {
        document.scrollY = in.readI32();
        document.scrollX = in.readI32();
    }
    document.order = readDrawingOrder(in, orderCount);
    in.skip(4);  // reserved

    const base::LocalDateTime now = context.clock.now();
    while (!in.atEnd()) {
        const RecordHeader header = readRecordHeader(in);
        const std::optional<ObjectKind> kind = kindFromLetter(header.kind);
        if (header.kind == 'D') {
            readDataSource(document, header, in, context);
        } else if (kind) {
            readObjectRecord(document, *kind, header, in, version, now);
        }  // a kind of no known record: the header alone is skipped
    }
    requireCompleteDrawingOrder(document);
}

}  // namespace

bool loadLabelBytes(LabelDocument& document, std::string_view bytes, const LabelLoadContext& context) {
    if (bytes.substr(0, kLabelFileMagic.size()) != kLabelFileMagic) {
        context.messages.show(base::MessageKind::Error, kNotALabel, base::Buttons::Ok);
        return false;
    }
    base::ByteReader in(bytes.substr(kLabelFileMagic.size()));
    try {
        readLabel(document, in, context);
        return true;
    } catch (const base::TruncatedInput&) {
    } catch (const InvalidRecord&) {
    }
    context.messages.show(base::MessageKind::Error, kLoadFailed, base::Buttons::Ok);
    return false;
}

bool loadLabel(LabelDocument& document, const std::filesystem::path& path, const LabelLoadContext& context) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return false;
    const std::optional<std::string> bytes = base::readWholeFile(path);
    if (!bytes) {
        context.messages.show(base::MessageKind::Error, kLoadFailed, base::Buttons::Ok);
        return false;
    }
    if (!loadLabelBytes(document, *bytes, context)) return false;
    document.fileName = path.string();
    return true;
}

}  // namespace labrix::document
