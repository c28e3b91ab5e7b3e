/*
 * Writes and reads the 44-byte record header: one kind byte, three zero bytes and ten int32 (1 + 3
 * + 40). readRecordHeader takes all 44 bytes before decoding, storedLength keeps string lengths
 * within int32, and readRecordString rejects negative lengths before taking bytes.
 */
#include "document/object_record_header.h"

#include <limits>

namespace labrix::document {

void writeRecordHeader(const RecordHeader& header, base::ByteWriter& out) {
    out.putValue(header.kind);
    out.putZeros(3);
    for (const std::int32_t field : header.h) out.putI32(field);
}

RecordHeader readRecordHeader(base::ByteReader& in) {
    // Taking the whole header first makes a short input throw before any field is decoded.
    base::ByteReader fields(in.take(kRecordHeaderSize));
    RecordHeader header;
    header.kind = fields.read<char>();
    fields.skip(3);
    for (std::int32_t& field : header.h) field = fields.readI32();
    return header;
}

std::int32_t storedLength(std::string_view text) {
    // A string of 2^31 bytes or more throws std::length_error, which saveLabel catches as an
    // unsaveable document.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("text too long for a record");
    }
    return static_cast<std::int32_t>(text.size());
}

std::string readRecordString(base::ByteReader& in, std::int32_t length) {
    if (length < 0) throw InvalidRecord("negative length of a record text");
    return std::string(in.take(static_cast<std::size_t>(length)));
}

}  // namespace labrix::document
