#include "variables/counter_step.h"

#include <algorithm>
#include <charconv>

#include "variables/error_marker.h"

namespace labrix::variables {

namespace {

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
    // from_chars takes a "-" but no "+".
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The last `width` characters of the value written after `width` zeros.
std::string fixedWidth(std::int64_t value, std::size_t width) {
    const std::string padded = std::string(width, '0') + std::to_string(value);
    return padded.substr(padded.size() - width);
}

std::optional<std::string> stepField(std::string_view field, std::int32_t schritt, std::size_t width) {
    const auto value = readWholeNumber(field);
    if (!value) {
        return std::nullopt;
    }
    return fixedWidth(std::int64_t{*value} + schritt, width);
}

}  // namespace

std::optional<std::string> stepCounter(std::string_view content, std::int32_t zaehlLaenge,
                                       std::int32_t abZeichen, std::int32_t schritt,
                                       std::int32_t countdown) {
    const bool due = schritt != 0 && countdown <= 1 && zaehlLaenge >= 0 && abZeichen >= 0;
    if (!due || content == kErrorMarker) {
        return std::string(content);
    }
    if (zaehlLaenge == 0) {
        return stepField(content, schritt, content.size());
    }
    const auto length = static_cast<std::size_t>(zaehlLaenge);
    // abZeichen 0 reads from the first character but is checked as stored, so such a field may
    // reach one character past the end; the stepped field then lengthens the content by one.
    if (static_cast<std::size_t>(abZeichen) + length > content.size() + 1) {
        return std::string(content);
    }
    const std::size_t start = static_cast<std::size_t>(std::max(abZeichen, 1)) - 1;
    const auto field = stepField(content.substr(start, length), schritt, length);
    if (!field) {
        return std::nullopt;
    }
    const std::size_t after = std::min(start + length, content.size());
    return std::string(content.substr(0, start)) + *field + std::string(content.substr(after));
}

}  // namespace labrix::variables
