/*
 * Turns a template length into millimetres: the text is trimmed, a number read with from_chars,
 * and the trimmed rest taken as the unit that scales it.
 */
#include "format/label_stock_units.h"

#include <charconv>
#include <cmath>

namespace labrix::format {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMmPerPoint = kMmPerInch / 72.0;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<double> mmPerUnit(std::string_view unit) {
    // No unit means points: "72" gives 72 × 25.4 / 72 = 25.4 mm.
    if (unit.empty() || unit == "pt") return kMmPerPoint;
    if (unit == "mm") return 1.0;
    if (unit == "cm") return 10.0;
    if (unit == "in") return kMmPerInch;
    if (unit == "pc") return 12.0 * kMmPerPoint;
    return std::nullopt;
}

}  // namespace

std::optional<double> templateLengthMm(std::string_view text) {
    text = trimmed(text);
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts "inf" and "nan", hence the finiteness check; empty or non-numeric text
    // fails here.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    const auto factor = mmPerUnit(trimmed(std::string_view(end, text.data() + text.size() - end)));
    // Units match exactly, so "MM" or "px" give nothing.
    if (!factor) return std::nullopt;
    return number * *factor;
}

}  // namespace labrix::format
