/*
 * Turns the raw bytes of a dBase field into display text by field type, using helpers that trim
 * blanks and parse numbers, dates and logical values.
 */
#include "datasource/dbase/dbase_value.h"

#include <algorithm>
#include <charconv>

#include "datasource/value_text.h"

namespace labrix::datasource {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // An all-blank text has no non-blank character and returns empty above.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string numberText(std::string_view stored) {
    std::string_view digits = trimmed(stored);
    // std::from_chars rejects a leading '+' and does not skip blanks, hence the trim and this
    // step.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must parse: "12.5x" stops early at 'x' and gives empty.
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return {};
    return floatText(value);
}

std::string dateText(std::string_view stored) {
    if (stored.size() != 8 ||
        !std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    std::string text;
    // Characters 6-7 are the day, 4-5 the month and 0-3 the year of the stored "YYYYMMDD".
    text.append(stored.substr(6, 2))
        .append(".")
        .append(stored.substr(4, 2))
        .append(".")
        .append(stored.substr(0, 4));
    return text;
}

std::string logicalText(std::string_view stored) {
    // An empty field is treated as blank and falls to the empty default.
    switch (stored.empty() ? ' ' : stored.front()) {
        case 'T':
        case 't':
        case 'Y':
        case 'y': return "True";
        case 'F':
        case 'f':
        case 'N':
        case 'n': return "False";
        default: return {};
    }
}

}  // namespace

std::string dbaseValueText(const DbaseField& field, std::string_view stored) {
    switch (field.type) {
        // For an all-blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is empty.
        case 'C': return std::string(stored.substr(0, stored.find_last_not_of(' ') + 1));
        case 'N':
        case 'F': return numberText(stored);
        case 'D': return dateText(stored);
        case 'L': return logicalText(stored);
        default: return {};
    }
}

}  // namespace labrix::datasource
