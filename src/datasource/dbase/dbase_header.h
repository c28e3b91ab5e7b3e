#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::datasource {

struct DbaseField {
    std::string name;        // as stored (ASCII in practice)
    char type = 'C';         // C, N, F, D, L, M; others are read as empty
    std::size_t offset = 0;  // in the record, after the deletion flag
    std::size_t length = 0;
    std::uint8_t decimals = 0;
};

// The header of a dBase III/IV table file.
struct DbaseHeader {
    std::uint8_t version = 0;
    std::uint32_t recordCount = 0;
    std::size_t headerLength = 0;
    std::size_t recordLength = 0;  // deletion flag included
    std::uint8_t languageDriver = 0;
    std::vector<DbaseField> fields;

    // FoxPro tables keep their memos in ".FPT" files, dBase tables in ".DBT" files.
    bool foxProMemo() const { return version == 0xF5 || version == 0x30 || version == 0x31; }
};

// Length of the fixed part before the field descriptors.
inline constexpr std::size_t kDbasePrologue = 32;

// Reads the header from the first bytes of the file (at least headerLength of them, or all the
// file has). Throws DataSourceError when it is not a table this reader can walk: a header or
// record length that does not hold the fields, or descriptors without their end mark.
DbaseHeader parseDbaseHeader(std::string_view bytes);

}  // namespace labrix::datasource
