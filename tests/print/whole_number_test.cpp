/*
 * Lists texts parseWholeNumber must accept or refuse: leading spaces and a sign are allowed, while
 * empty, blank, trailing space, fractions, letters and values past 2147483647 give nullopt.
 */
#include "print/whole_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace labrix::print {
namespace {

TEST(WholeNumber, ReadsTypedIntegersOnly) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {{"3", 3},           {"  42", 42},       {"+7", 7},
                 {"-2", -2},         {"0", 0},           {"", std::nullopt},
                 {" ", std::nullopt}, {"3 ", std::nullopt}, {"1.5", std::nullopt},
                 {"x1", std::nullopt}, {"2147483647", 2147483647},
                 {"2147483648", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(parseWholeNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace labrix::print
