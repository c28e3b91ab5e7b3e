/*
 * Builds dBase table file bytes in memory for the driver tests, with littleEndian encoding
 * integers for them and for hand-made memo files. dbfBytes writes a 32-byte header and one 32-byte
 * descriptor per field, then the terminator, each record behind its deletion flag, and a final end
 * mark. Values are copied as given, so callers pad them; a gtest expectation flags any value whose
 * width differs from its field.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace labrix::testing {

struct FieldSpec {
    std::string name;
    char type;
    std::size_t length;
    // Written only for non-character fields; character fields use that byte for the high length
    // byte.
    std::uint8_t decimals = 0;
};

inline std::string littleEndian(std::uint32_t value, std::size_t bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The bytes of a table file: header, descriptors, records ('*' first for a deleted one, each
// value padded to its field's length by the test) and the end mark.
inline std::string dbfBytes(std::uint8_t version, std::uint8_t languageDriver,
                     const std::vector<FieldSpec>& fields,
                     const std::vector<std::pair<bool, std::vector<std::string>>>& records,
                     std::optional<std::uint32_t> statedCount = std::nullopt) {
    // Starts at 1 for the deletion flag that begins every record.
    std::size_t recordLength = 1;
    for (const auto& f : fields)
        recordLength += f.length;
    // One field gives 32 + 32 + 1 = 65, the last byte being the terminator.
    const std::size_t headerLength = 32 + 32 * fields.size() + 1;
    std::string bytes;
    bytes += static_cast<char>(version);
    bytes += "\x7C\x01\x1F";
    // statedCount lets a test write a header count that differs from the records it supplies.
    bytes += littleEndian(statedCount.value_or(static_cast<std::uint32_t>(records.size())), 4);
    bytes += littleEndian(static_cast<std::uint32_t>(headerLength), 2);
    bytes += littleEndian(static_cast<std::uint32_t>(recordLength), 2);
    bytes += std::string(17, '\0');
    // The 12 bytes so far plus 17 zeros put the language driver at offset 29; two more zeros
    // complete 32 bytes.
    bytes += static_cast<char>(languageDriver);
    bytes += std::string(2, '\0');
    for (const auto& f : fields) {
        std::string descriptor = f.name;
        // Names are padded or cut to 11 bytes with zeros.
        descriptor.resize(11, '\0');
        descriptor += f.type;
        descriptor += std::string(4, '\0');
        descriptor += static_cast<char>(f.length & 0xFF);
        // The low length byte lands at descriptor offset 16. Offset 17 holds the high length byte
        // for C fields, allowing widths over 255, and decimals otherwise.
        descriptor += static_cast<char>(f.type == 'C' ? f.length >> 8 : f.decimals);
        // The 14 zeros bring the descriptor to 32 bytes.
        descriptor += std::string(14, '\0');
        bytes += descriptor;
    }
    bytes += '\x0D';
    for (const auto& [deleted, values] : records) {
        bytes += deleted ? '*' : ' ';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // EXPECT rather than ASSERT, because the function returns a value. A wrong width is
            // still written and shifts the records against the header's record length.
            EXPECT_EQ(values.at(i).size(), fields[i].length) << fields[i].name;
            bytes += values.at(i);
        }
    }
    bytes += '\x1A';
    return bytes;
}

}  // namespace labrix::testing
