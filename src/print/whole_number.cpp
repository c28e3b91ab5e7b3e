/*
 * Turns text typed in print dialogs into 32-bit integers and builds the conversion error;
 * parseTypedNumber combines both and shows the error through the message port when parsing fails.
 */
#include "print/whole_number.h"

#include <charconv>

namespace labrix::print {

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    // Only one plus is dropped, since from_chars takes a leading minus but no plus: "+5" gives 5,
    // while "++5" and "+-5" fail.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string notAWholeNumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' ist kein g\xFCltiger Integerwert";
}

std::optional<std::int32_t> parseTypedNumber(base::MessagePort& messages, std::string_view text) {
    const std::optional<std::int32_t> value = parseWholeNumber(text);
    if (!value)
        messages.show(base::MessageKind::Error, notAWholeNumberMessage(text), base::Buttons::Ok);
    return value;
}

}  // namespace labrix::print
