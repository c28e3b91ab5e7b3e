/*
 * Parses the fixed 32-byte prologue of a dBase table, then its 32-byte field descriptors up to the
 * 0x0D end mark, giving each field its byte offset within a record. Offsets start at 1 because the
 * first record byte is the deletion flag, and each field follows the one before. Any short read
 * reported as TruncatedInput becomes a DataSourceError.
 */
#include "datasource/dbase/dbase_header.h"

#include "base/byte_io.h"
#include "datasource/data_set.h"

namespace labrix::datasource {

namespace {

constexpr std::size_t kDescriptorLength = 32;
constexpr char kDescriptorsEnd = '\x0D';
constexpr std::uint8_t kDbase7 = 0x04;

DbaseField readDescriptor(std::string_view descriptor, std::size_t offset) {
    DbaseField field;
    const std::string_view name = descriptor.substr(0, 11);
    field.name = std::string(name.substr(0, name.find('\0')));
    field.type = descriptor[11];
    field.offset = offset;
    field.length = static_cast<unsigned char>(descriptor[16]);
    field.decimals = static_cast<std::uint8_t>(descriptor[17]);
    // Character fields may be longer than 255: then the decimal count is the high byte.
    if (field.type == 'C') field.length += static_cast<std::size_t>(field.decimals) << 8;
    return field;
}

}  // namespace

DbaseHeader parseDbaseHeader(std::string_view bytes) {
    DbaseHeader header;
    try {
        base::ByteReader reader(bytes);
        header.version = reader.read<std::uint8_t>();
        reader.skip(3);
        header.recordCount = reader.read<std::uint32_t>();
        header.headerLength = reader.read<std::uint16_t>();
        header.recordLength = reader.read<std::uint16_t>();
        reader.skip(17);
        header.languageDriver = reader.read<std::uint8_t>();
        reader.skip(2);
        std::size_t offset = 1;
        if (header.version == kDbase7) throw DataSourceError("dBase 7 tables have another header");
        for (;;) {
            // The end mark must come before headerLength, so record bytes are never read as
            // descriptors.
            if (reader.position() >= header.headerLength)
                throw DataSourceError("field descriptors run past the header");
            if (reader.remaining() == 0) throw base::TruncatedInput();
            if (bytes[reader.position()] == kDescriptorsEnd) break;
            header.fields.push_back(readDescriptor(reader.take(kDescriptorLength), offset));
            offset += header.fields.back().length;
        }
        // Every field must end within recordLength, which counts the deletion flag, e.g. fields of
        // 10 and 5 bytes need a record length of at least 16.
        if (header.fields.empty() || offset > header.recordLength)
            throw DataSourceError("the fields do not fit the record length");
    } catch (const base::TruncatedInput&) {
        throw DataSourceError("the dBase header is cut short");
    }
    return header;
}

}  // namespace labrix::datasource
