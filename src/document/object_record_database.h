#pragma once

#include "base/byte_io.h"
#include "document/label_document.h"
#include "document/object_record_header.h"

namespace labrix::document {

// Record D: the document's data-source link and its label group. Every label file holds one,
// also when no source is defined.
void writeDatabaseRecord(const LabelDocument& document, base::ByteWriter& out);

// Replaces the document's link and label group with the record whose header was just read.
// Opening the source is left to the caller. Throws base::TruncatedInput when the input ends
// inside the record and InvalidRecord for a negative length.
void readDatabaseRecord(LabelDocument& document, const RecordHeader& header, base::ByteReader& in);

}  // namespace labrix::document
