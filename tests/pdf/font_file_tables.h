/*
 * Reads a font file and splits it into its tables for the PDF tests: splitIntoTables copies each
 * table into a map keyed by its tag, and tablesOf turns that map into the lookup the subsetter
 * reads.
 */
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "pdf/truetype_bytes.h"
#include "pdf/truetype_subset.h"

namespace labrix::testing {

constexpr const char* kLiberationSans =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using TableMap = std::map<std::string, std::string, std::less<>>;

// The tables of a font file, read from its table directory.
inline TableMap splitIntoTables(std::string_view file) {
    TableMap tables;
    // The table count sits at byte 4, and each 16-byte directory record from byte 12 holds tag,
    // checksum, offset and length.
    const std::uint16_t count = pdf::bigEndianU16(file, 4);
    for (std::size_t record = 12; record < 12 + 16 * std::size_t{count}; record += 16) {
        const std::uint32_t offset = pdf::bigEndianU32(file, record + 8);
        const std::uint32_t length = pdf::bigEndianU32(file, record + 12);
        tables.emplace(file.substr(record, 4), file.substr(offset, length));
    }
    return tables;
}

inline pdf::FontTables tablesOf(const TableMap& tables) {
    // The lookup holds the map by reference, so the map must outlive it; an unknown tag gives an
    // empty string.
    return [&tables](std::string_view tag) {
        const auto found = tables.find(tag);
        return found == tables.end() ? std::string() : found->second;
    };
}

inline std::string readFont(const char* path) {
    auto bytes = base::readWholeFile(path);
    if (!bytes) throw std::runtime_error(std::string("font not installed: ") + path);
    return std::move(*bytes);
}

}  // namespace labrix::testing
