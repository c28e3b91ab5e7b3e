#pragma once

#include <cstdint>

#include "base/byte_io.h"
#include "base/clock.h"
#include "document/label_document.h"
#include "document/object_record_header.h"

namespace labrix::document {

// Appends the record of one object (T, B, G, O or F): its 44-byte header, then the payload
// parts in their stored order, a string part only when its length is above 0. Throws
// std::out_of_range when ref names no object.
void writeObjectRecord(const LabelDocument& document, ObjectRef ref, base::ByteWriter& out);

// Reads the payload of an object record of the kind whose header was just read, written by the
// given version, and appends the object to its kind's table. Returns the new index.
// - Contents whose source is "Datum" are refreshed for `now`.
// - Objects of versions 0 and 1 were placed relative to the page margins of the document's
//   sheet format (which must be read before) and are moved onto the page; format frames not.
// Throws base::TruncatedInput when the input ends inside the record and InvalidRecord when it
// states what the object cannot hold or the kind's table is full; the document's tables are
// unchanged then.
std::int32_t readObjectRecord(LabelDocument& document, ObjectKind kind, const RecordHeader& header,
                              base::ByteReader& in, std::int32_t version,
                              const base::LocalDateTime& now);

}  // namespace labrix::document
