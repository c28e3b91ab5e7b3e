#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace labrix::pdf {

// TrueType stores its fields big-endian. Reads past the end of the bytes throw FontSubsetError.
std::uint16_t bigEndianU16(std::string_view bytes, std::size_t offset);
std::uint32_t bigEndianU32(std::string_view bytes, std::size_t offset);

void appendBigEndian16(std::string& out, std::uint16_t value);
void appendBigEndian32(std::string& out, std::uint32_t value);
// Replace bytes already written; the caller knows they exist.
void overwriteBigEndian16(std::string& out, std::size_t offset, std::uint16_t value);
void overwriteBigEndian32(std::string& out, std::size_t offset, std::uint32_t value);

}  // namespace labrix::pdf
