#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace labrix::variables {

// One step of a counter content (source "Increment") after a printed label.
//
// With zaehlLaenge > 0 the counter is the field of zaehlLaenge characters from abZeichen (1-based,
// 0 read as 1) and steps when countdown <= 1 and abZeichen + zaehlLaenge <= length + 1; with
// zaehlLaenge 0 the whole content is the counter and steps when countdown <= 1. Nothing steps when
// schritt is 0, the content is "Fehler", or zaehlLaenge or abZeichen is negative.
// The field keeps its width: it wraps from its largest value to zeros, keeps leading zeros, and
// keeps a minus sign where it fits ("005" minus 7 gives "0-2").
//
// Returns the content after the step (unchanged when no step is due), or nothing when the counter
// field is not a whole number (optional sign and decimal digits in 32-bit range); the caller then
// keeps the old content.
[[nodiscard]] std::optional<std::string> stepCounter(std::string_view content,
                                                     std::int32_t zaehlLaenge,
                                                     std::int32_t abZeichen, std::int32_t schritt,
                                                     std::int32_t countdown);

}  // namespace labrix::variables
