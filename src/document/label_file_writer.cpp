/*
 * Turns a LabelDocument into the bytes of a label file and saves them. labelFileBytes writes a
 * fixed head (magic, pixels per inch, record version, sheet format, order count, scroll position),
 * then the drawing order, a reserved zero and record D, then every object record grouped by the
 * kinds of kRecordOrder. saveLabel adds the suffix through labelFileTarget, builds all bytes
 * before writing, shows kSaveFailed on any failure, and changes the document's file name only
 * after a successful write.
 */
#include <cctype>
#include <exception>

#include "base/byte_io.h"
#include "base/file_io.h"
#include "document/label_file.h"
#include "document/object_record_database.h"
#include "document/object_record_io.h"

namespace labrix::document {

namespace {

constexpr std::string_view kSuffix = ".etk";
constexpr std::string_view kSaveFailed = "Speichern nicht m\xF6glich!";

// Records follow in this order of kinds, each kind in index order.
constexpr ObjectKind kRecordOrder[] = {ObjectKind::Barcode, ObjectKind::Text, ObjectKind::Graphic,
                                       ObjectKind::Shape, ObjectKind::Frame};

bool endsWithLabelSuffix(const std::string& name) {
    if (name.size() < kSuffix.size()) return false;
    const std::string_view end = std::string_view(name).substr(name.size() - kSuffix.size());
    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        // Only the name's character is lowered, which works because kSuffix is all lowercase:
        // "Plan.ETK" matches and gets no second suffix.
        if (std::tolower(static_cast<unsigned char>(end[i])) != kSuffix[i]) return false;
    }
    return true;
}

// Reserving about the whole size up front spares the copies of a growing buffer, which
// pictures would otherwise make costly.
std::size_t estimatedSize(const LabelDocument& document) {
    constexpr std::size_t kHeadAndDataSource = 2048;
    constexpr std::size_t kPerTextOrBarcode = 512;
    constexpr std::size_t kPerOtherObject = 256;
    // With 4 order entries, 3 texts, 1 barcode and 0 others, this is 2048 + 4*sizeof(ObjectRef) +
    // 512*4; a graphic adds 256 plus its picture bytes below.
    std::size_t size = kHeadAndDataSource + sizeof(ObjectRef) * document.order.size() +
                       kPerTextOrBarcode * (document.texts.size() + document.barcodes.size()) +
                       kPerOtherObject * (document.graphics.size() + document.shapes.size() + document.frames.size());
    for (const GraphicObject& graphic : document.graphics) size += graphic.picture.bytes.size();
    return size;
}

}  // namespace

std::filesystem::path labelFileTarget(const std::filesystem::path& path) {
    std::string name = path.string();
    // "label" becomes "label.etk", "a.txt" becomes "a.txt.etk", and "Plan.Etk" is kept as it is.
    if (!endsWithLabelSuffix(name)) name += kSuffix;
    return name;
}

std::string labelFileBytes(const LabelDocument& document) {
    std::string bytes;
    bytes.reserve(estimatedSize(document));
    base::ByteWriter out(bytes);
    // The head fields follow in a fixed order ahead of the order entries and records.
    out.put(kLabelFileMagic);
    out.putI32(document.pixelsPerInch);
    out.putI32(kLabelFileVersion);
    out.putValue(document.sheetFormat);
    out.putI32(document.orderCount());
    out.putI32(document.scrollY);
    out.putI32(document.scrollX);
    for (const ObjectRef& ref : document.order) {
        // Each order entry is 8 bytes: kind letter, three zero bytes, int32 index, the same
        // lead-in shape as a record header.
        out.putValue(kindLetter(ref.kind));
        out.putZeros(3);
        out.putI32(ref.index);
    }
    out.putI32(0);  // reserved
    // Record D comes right after the order and before any object record.
    writeDatabaseRecord(document, out);
    for (const ObjectKind kind : kRecordOrder) {
        // Indices are 1-based up to objectCount, so each kind's records come out in index order.
        for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
            writeObjectRecord(document, ObjectRef{kind, {}, index}, out);
        }
    }
    return bytes;
}

bool saveLabel(LabelDocument& document, const std::filesystem::path& path, base::MessagePort& messages,
               std::error_code* why) {
    const std::filesystem::path target = labelFileTarget(path);
    bool written = false;
    try {
        // labelFileBytes runs to the end before writeFileAtomically is called, so a throw while
        // building the bytes never reaches the file.
        written = base::writeFileAtomically(target, labelFileBytes(document), why);
    } catch (const std::exception&) {
        // A document that cannot be put into records (memory, a text beyond 2 GB): not saved.
        if (why != nullptr) *why = std::make_error_code(std::errc::value_too_large);
    }
    // A false return from the write and a caught exception both end here.
    if (!written) {
        messages.show(base::MessageKind::Error, kSaveFailed, base::Buttons::Ok);
        return false;
    }
    // Only a successful save renames the document; after a failure it keeps its old file name.
    document.fileName = target.string();
    return true;
}

}  // namespace labrix::document
