#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace labrix::base {

// The code point of the UTF-8 sequence at `at`, which moves past it. A malformed or cut-short
// sequence gives nothing and moves on by one byte, so decoding always goes forward.
std::optional<char32_t> nextUtf8CodePoint(std::string_view text, std::size_t& at);

}  // namespace labrix::base
