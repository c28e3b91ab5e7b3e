/*
 * Reformats ISO date, time and timestamp texts into day-first order by checking fixed character
 * positions. Whenever a pattern does not match exactly, it falls back to the unchanged input.
 */
#include "datasource/date_time_text.h"

#include <cctype>
#include <optional>

namespace labrix::datasource {
namespace {

bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // The bounds check comes first, so short texts fail instead of being read past their end.
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// "YYYY-MM-DD" at the start of the text, as "DD.MM.YYYY".
std::optional<std::string> dateAtStart(std::string_view text) {
    if (!digitsAt(text, 0, 4) || text.size() < 10 || text[4] != '-' || !digitsAt(text, 5, 2) ||
        text[7] != '-' || !digitsAt(text, 8, 2))
        return std::nullopt;
    return std::string(text.substr(8, 2)) + '.' + std::string(text.substr(5, 2)) + '.' +
           std::string(text.substr(0, 4));
}

// "HH:MM:SS" optionally followed by a fraction: the whole text, without the fraction.
std::optional<std::string> timeOnly(std::string_view text) {
    if (!digitsAt(text, 0, 2) || text.size() < 8 || text[2] != ':' || !digitsAt(text, 3, 2) ||
        text[5] != ':' || !digitsAt(text, 6, 2))
        return std::nullopt;
    const std::string_view rest = text.substr(8);
    // Anything after the seconds must be a dot followed only by digits.
    if (!rest.empty() && (rest.front() != '.' || !digitsAt(rest, 1, rest.size() - 1)))
        return std::nullopt;
    return std::string(text.substr(0, 8));
}

}  // namespace

std::string dateTimeText(std::string_view iso) {
    if (const auto time = timeOnly(iso)) return *time;
    const auto date = dateAtStart(iso);
    if (!date) return std::string(iso);
    if (iso.size() == 10) return *date;
    // The date may be followed by a space or 'T' and a time, e.g. "YYYY-MM-DDTHH:MM:SS.fff"
    // becomes "DD.MM.YYYY HH:MM:SS", or just the date when the time is 00:00:00. Any other tail
    // returns the input unchanged.
    const auto time = iso[10] == ' ' || iso[10] == 'T' ? timeOnly(iso.substr(11)) : std::nullopt;
    if (!time) return std::string(iso);
    return *time == "00:00:00" ? *date : *date + ' ' + *time;
}

}  // namespace labrix::datasource
