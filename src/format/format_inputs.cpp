/*
 * Maps each sheet-format dialog input to its fields in the SheetFormat record by byte offset, and
 * reads, writes and clamps them through one table. Lengths are stored as double and counts as
 * int32, but every input is exchanged as double. Limits come from the record's Min and Max fields
 * unless the binding sets them itself. Set maxima can be written back into the record, and
 * clamping keeps each value inside the limits the dialog uses.
 */
#include "format/format_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "format/packed_field.h"

namespace labrix::format {

namespace {

// Upper bound for the label width and height, used in place of their stored Max fields.
constexpr double kLabelSizeMax = 99999.0;
// The label counts across and down stay within 1 to 999, whatever the record's Min and Max fields
// hold.
constexpr double kCountMin = 1.0;
constexpr double kCountMax = 999.0;

// How one input reaches its record: the offsets of its value (a length, or an int32 count)
// and of its Min and Max fields, and the limits the dialog uses instead of those fields. A
// fixed lower limit is never written back.
struct InputBinding {
    std::size_t value;
    // True for the int32 label counts; false for the double lengths.
    bool isCount;
    std::size_t minField;
    std::size_t maxField;
    // When set, these replace the record's Min or Max field in dialogLimits.
    std::optional<double> fixedMin;
    std::optional<double> fixedMax;
};

using S = SheetFormat;

// Only EtikettRundung sets a minimum (0), and only the label width and height set a maximum.
InputBinding lengthInput(std::size_t value, std::size_t minField, std::size_t maxField,
                         std::optional<double> fixedMin = {}, std::optional<double> fixedMax = {}) {
    return {value, false, minField, maxField, fixedMin, fixedMax};
}

InputBinding countInput(std::size_t value, std::size_t minField, std::size_t maxField) {
    return {value, true, minField, maxField, kCountMin, kCountMax};
}

std::optional<InputBinding> bindingOf(FormatInput input) {
    switch (input) {
        case FormatInput::None: return std::nullopt;
        case FormatInput::EtikettBreite:
            return lengthInput(offsetof(S, EtikettBreite), offsetof(S, EtikettBreiteMin),
                               offsetof(S, EtikettBreiteMax), {}, kLabelSizeMax);
        case FormatInput::EtikettHoehe:
            return lengthInput(offsetof(S, EtikettHoehe), offsetof(S, EtikettHoeheMin),
                               offsetof(S, EtikettHoeheMax), {}, kLabelSizeMax);
        case FormatInput::EtikettRundung:
            return lengthInput(offsetof(S, EtikettRundung), offsetof(S, EtikettRundungMin),
                               offsetof(S, EtikettRundungMax), 0.0);
        case FormatInput::AnzahlEtikettenNeben:
            return countInput(offsetof(S, AnzahlEtikettenNeben),
                              offsetof(S, AnzahlEtikettenNebenMin),
                              offsetof(S, AnzahlEtikettenNebenMax));
        case FormatInput::AnzahlEtikettenUeber:
            return countInput(offsetof(S, AnzahlEtikettenUeber),
                              offsetof(S, AnzahlEtikettenUeberMin),
                              offsetof(S, AnzahlEtikettenUeberMax));
        case FormatInput::EtikettAbstandRechts:
            return lengthInput(offsetof(S, EtikettAbstandRechts),
                               offsetof(S, EtikettAbstandRechtsMin),
                               offsetof(S, EtikettAbstandRechtsMax));
        case FormatInput::EtikettAbstandLinks:
            return lengthInput(offsetof(S, EtikettAbstandLinks), offsetof(S, EtikettAbstandLinksMin),
                               offsetof(S, EtikettAbstandLinksMax));
        case FormatInput::EtikettAbstandOben:
            return lengthInput(offsetof(S, EtikettAbstandOben), offsetof(S, EtikettAbstandObenMin),
                               offsetof(S, EtikettAbstandObenMax));
        case FormatInput::SeitenBreite:
            return lengthInput(offsetof(S, SeitenBreite), offsetof(S, SeitenBreiteMin),
                               offsetof(S, SeitenBreiteMax));
        case FormatInput::SeitenHoehe:
            return lengthInput(offsetof(S, SeitenHoehe), offsetof(S, SeitenHoeheMin),
                               offsetof(S, SeitenHoeheMax));
        case FormatInput::AbstandSeiteOben:
            return lengthInput(offsetof(S, AbstandSeiteOben), offsetof(S, AbstandSeiteObenMin),
                               offsetof(S, AbstandSeiteObenMax));
        case FormatInput::AbstandSeiteUnten:
            return lengthInput(offsetof(S, AbstandSeiteUnten), offsetof(S, AbstandSeiteUntenMin),
                               offsetof(S, AbstandSeiteUntenMax));
        case FormatInput::AbstandSeiteLinks:
            return lengthInput(offsetof(S, AbstandSeiteLinks), offsetof(S, AbstandSeiteLinksMin),
                               offsetof(S, AbstandSeiteLinksMax));
        case FormatInput::AbstandSeiteRechts:
            return lengthInput(offsetof(S, AbstandSeiteRechts), offsetof(S, AbstandSeiteRechtsMin),
                               offsetof(S, AbstandSeiteRechtsMax));
    }
    // Reached for any input not listed above, which then has no binding, like None.
    return std::nullopt;
}

// Converts a double to the stored count: NaN gives 0, values outside int32 are clamped before
// rounding, and 2.5 rounds away from zero to 3.
std::int32_t toCount(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    // Clamping first keeps the cast defined for huge values; for example, 1e12 becomes 2147483647.
    return static_cast<std::int32_t>(std::round(std::clamp(value, lowest, highest)));
}

}  // namespace

double inputValue(const SheetFormat& format, FormatInput input) {
    const auto binding = bindingOf(input);
    // An unbound input reads as 0.
    if (!binding) return 0.0;
    // A count is widened to double, so 5 labels read as 5.0.
    return binding->isCount ? loadField<std::int32_t>(format, binding->value)
                            : loadField<double>(format, binding->value);
}

void setInputValue(SheetFormat& format, FormatInput input, double value) {
    const auto binding = bindingOf(input);
    // Writing to an unbound input does nothing.
    if (!binding) return;
    if (binding->isCount) {
        storeField(format, binding->value, toCount(value));
    } else {
        storeField(format, binding->value, value);
    }
}

InputLimits dialogLimits(const SheetFormat& format, FormatInput input) {
    const auto binding = bindingOf(input);
    if (!binding) return {};
    // For example, EtikettBreite takes its minimum from EtikettBreiteMin, but its maximum is 99999
    // whatever EtikettBreiteMax holds.
    return {binding->fixedMin.value_or(loadField<double>(format, binding->minField)),
            binding->fixedMax.value_or(loadField<double>(format, binding->maxField))};
}

// The shown limits are widened to include the current value, so a stored value outside them still
// fits; for example, limits 10 to 50 with a value of 60 become 10 to 60. A NaN or infinite value
// leaves them unchanged.
InputLimits shownLimits(const SheetFormat& format, FormatInput input) {
    InputLimits limits = dialogLimits(format, input);
    const double value = inputValue(format, input);
    if (std::isfinite(value)) {
        limits.min = std::min(limits.min, value);
        limits.max = std::max(limits.max, value);
    }
    return limits;
}

// Writes each set maximum into its Max field, so the stored limits match the ones the dialog
// applies; set minima are never written.
void storeDialogLimits(SheetFormat& format) {
    for (const FormatInput input : kAllFormatInputs) {
        const auto binding = bindingOf(input);
        if (binding->fixedMax) storeField(format, binding->maxField, *binding->fixedMax);
    }
}

// Moves each input's value inside its dialog limits; for example, a count of 0 becomes 1 and a
// width of 120000 becomes 99999.
void clampToDialogLimits(SheetFormat& format) {
    for (const FormatInput input : kAllFormatInputs) {
        const InputLimits limits = dialogLimits(format, input);
        const double value = inputValue(format, input);
        // A value that is not a number is below every limit.
        if (!(value >= limits.min)) {
            setInputValue(format, input, limits.min);
        } else if (value > limits.max) {
            setInputValue(format, input, limits.max);
        }
    }
}

}  // namespace labrix::format
