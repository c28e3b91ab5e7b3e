#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/byte_io.h"

namespace labrix::document {

// The version of the records this program writes (label files, clipboard blocks, undo steps).
inline constexpr std::int32_t kLabelFileVersion = 6;

inline constexpr std::size_t kRecordHeaderSize = 44;

// The header in front of every record: the kind letter (D, B, T, G, O or F), three zero bytes
// and ten int32 whose meaning depends on the kind (mostly the lengths of the payload parts).
struct RecordHeader {
    char kind = 0;
    std::array<std::int32_t, 10> h{};
};

// A record that states what it cannot hold: a negative length, a font block of the wrong size,
// more link slots than an object has, a table that is already full, a picture that is not one.
class InvalidRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void writeRecordHeader(const RecordHeader& header, base::ByteWriter& out);
// Throws base::TruncatedInput when fewer than 44 bytes are left.
RecordHeader readRecordHeader(base::ByteReader& in);

// The length field of a payload string. Throws std::length_error beyond the int32 range.
std::int32_t storedLength(std::string_view text);
// A payload string of the length its header field states (code page 1252, no terminator).
// Throws InvalidRecord for a negative length and base::TruncatedInput past the end.
std::string readRecordString(base::ByteReader& in, std::int32_t length);

}  // namespace labrix::document
