#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace labrix::format {

// Stored records hold their texts in fixed-width char fields that always end in a NUL within
// their width. These helpers are the only way we write or read such a field.

// The text of a field: the bytes before its first NUL (all of them when a broken record has none).
template <std::size_t N>
std::string_view fixedText(const char (&field)[N]) {
    const void* nul = std::memchr(field, '\0', N);
    return {field, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : N};
}

// Stores text cut so that the NUL fits; the rest of the field is zeroed so files stay
// reproducible.
template <std::size_t N>
void setFixedText(char (&field)[N], std::string_view text) {
    static_assert(N > 0);
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

}  // namespace labrix::format
