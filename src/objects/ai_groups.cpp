/*
 * Holds the fixed table of application identifier records and the lookups on it. findAiGroup
 * normalises the identifier text and scans the table in order for the first record with that
 * number. takesDigitsOnly joins the fixed-length flag with a short list of numeric variable
 * groups. formatAi writes a number back in its parenthesised form.
 */
#include "objects/ai_groups.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace labrix::objects {

namespace {

// Fixed length with check weight 3; fixed gives no check digit; variable gives neither fixed
// length nor check digit.
constexpr AiGroup checked(std::int32_t ai, std::int32_t length) {
    return {ai, length, 1, 3};
}
constexpr AiGroup fixed(std::int32_t ai, std::int32_t length) {
    return {ai, length, 1, 0};
}
constexpr AiGroup variable(std::int32_t ai, std::int32_t length) {
    return {ai, length, 0, 0};
}
// The measures (31xx to 36x): six fixed digits.
constexpr AiGroup measure(std::int32_t ai) {
    return fixed(ai, 6);
}

// Order matters: findAiGroup returns the first match, so repeated numbers such as 320, 334 and
// 3342 are only ever found at their first place. 311 and 3112 are different numbers with records
// of their own.
constexpr AiGroup kGroups[] = {
    checked(0, 18),     checked(1, 14),     checked(2, 14),     variable(10, 20),
    fixed(11, 6),       fixed(13, 6),       fixed(15, 6),       fixed(17, 6),
    fixed(20, 2),       variable(21, 20),   variable(22, 29),   variable(23, 19),
    variable(240, 30),  variable(241, 30),  variable(30, 8),    measure(3100),
    measure(3101),      measure(3102),      measure(3103),      measure(311),
    measure(3112),      measure(312),       measure(3122),      measure(313),
    measure(3132),      measure(314),       measure(3142),      measure(315),
    measure(3152),      measure(316),       measure(3162),      measure(320),
    measure(3202),      measure(320),       measure(321),       measure(322),
    measure(323),       measure(324),       measure(325),       measure(326),
    measure(327),       measure(329),       measure(3300),      measure(3301),
    measure(3302),      measure(331),       measure(3312),      measure(332),
    measure(3322),      measure(333),       measure(3332),      measure(334),
    measure(3342),      measure(335),       measure(3352),      measure(334),
    measure(3342),      measure(335),       measure(3352),      measure(340),
    measure(3402),      measure(341),       measure(342),       measure(343),
    measure(344),       measure(345),       measure(346),       measure(347),
    measure(348),       measure(349),       measure(350),       measure(351),
    measure(352),       measure(353),       measure(354),       measure(355),
    measure(356),       measure(360),       measure(361),       measure(362),
    measure(363),       measure(364),       measure(365),       measure(366),
    measure(367),       measure(368),       measure(369),       variable(37, 8),
    variable(400, 30),  variable(401, 30),  fixed(410, 13),     fixed(411, 13),
    fixed(412, 13),     fixed(414, 13),     variable(420, 9),   variable(421, 12),
    fixed(8001, 14),    variable(8002, 20), variable(8003, 20), variable(8004, 20),
    variable(8005, 20), variable(8006, 20), variable(8018, 20), variable(8100, 20),
    variable(8101, 20), variable(8102, 20), variable(90, 30),   variable(91, 30),
    variable(92, 30),   variable(93, 30),   variable(94, 30),   variable(95, 30),
    variable(96, 30),   variable(97, 30),   variable(98, 30),   variable(99, 30),
};
// Pins the record count that aiGroupTable's callers are told.
static_assert(std::size(kGroups) == 116);

// The groups of variable length whose data is a number all the same.
constexpr std::int32_t kVariableNumbers[] = {30, 37, 8005, 8006, 8018, 8100, 8101, 8102};

// Each character is checked first because from_chars would accept a leading minus sign. Example:
// "3102" gives 3102 and "31a" nothing.
std::optional<std::int32_t> parseIdentifier(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::span<const AiGroup> aiGroupTable() {
    return kGroups;
}

std::optional<AiGroup> findAiGroup(std::string_view text) {
    // Seven characters or more are refused at once.
    if (text.size() >= 7) return std::nullopt;
    // Example: "01" becomes "1" and finds the record of Ai 1, "01 x" becomes "1 x", and "0100"
    // becomes "100", which no record has. A lone "0" is kept as it is.
    if (text.size() > 1 && text.front() == '0') text = text.substr(1, 3);
    // Without a space, find gives npos and the whole text stays.
    text = text.substr(0, text.find(' '));
    const std::optional<std::int32_t> ai = parseIdentifier(text);
    if (!ai) return std::nullopt;
    for (const AiGroup& group : kGroups)
        if (group.Ai == *ai) return group;
    return std::nullopt;
}

bool takesDigitsOnly(const AiGroup& group) {
    // Every fixed-length record counts as digits only, whatever its number.
    return group.isFixed() || std::find(std::begin(kVariableNumbers), std::end(kVariableNumbers),
                                        group.Ai) != std::end(kVariableNumbers);
}

std::string formatAi(std::int32_t ai) {
    std::string text = std::to_string(ai);
    // Only 0 to 9 get a leading zero: 0 gives "00", 1 gives "01", and 3100 stays "3100".
    if (ai >= 0 && ai < 10) text.insert(0, 1, '0');
    return text;
}

}  // namespace labrix::objects
