#pragma once

#include <cstdint>

#include "base/byte_io.h"
#include "document/objects.h"
#include "document/object_record_header.h"

namespace labrix::document {

// Record G: alignment block, layout and the picture stream. The two strings of a graphic are
// not stored, only their lengths (h0, h1).
void writeGraphicRecord(const GraphicObject& graphic, base::ByteWriter& out);

// The payload of a record G written by the given version. Throws base::TruncatedInput when the
// input ends inside it and InvalidRecord when no picture stream follows the layout.
GraphicObject readGraphicRecord(const RecordHeader& header, base::ByteReader& in, std::int32_t version);

}  // namespace labrix::document
