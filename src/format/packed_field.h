#pragma once

#include <cstddef>
#include <cstring>

namespace labrix::format {

// The stored records are packed to 4 bytes, so a double field may sit at an address that no
// double pointer or reference may point to. Fields chosen at run time are therefore reached by
// their offset and copied in and out.
template <typename T, typename Record>
T loadField(const Record& record, std::size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof(T));
    return value;
}

template <typename T, typename Record>
void storeField(Record& record, std::size_t offset, T value) {
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof(T));
}

}  // namespace labrix::format
