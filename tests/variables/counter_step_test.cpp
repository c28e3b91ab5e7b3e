#include <gtest/gtest.h>

#include "variables/counter_step.h"

using labrix::variables::stepCounter;

namespace {

struct StepCase {
    const char* content;
    std::int32_t zaehlLaenge;
    std::int32_t abZeichen;
    std::int32_t schritt;
    std::int32_t countdown;
    const char* expected;
};

const StepCase kSteps[] = {
    // A field inside the content.
    {"A0099B", 4, 2, 1, 1, "A0100B"},
    {"A0099B", 4, 2, 1, 0, "A0100B"},
    {"A0099B", 4, 2, 1, 2, "A0099B"},        // not yet at the end of its run
    {"A0099B", 6, 2, 1, 1, "A0099B"},        // the field would run past the end
    {"A00099", 5, 2, 1, 1, "A00100"},        // ... but may end on the last character
    {"A0099B", 4, 2, 0, 1, "A0099B"},        // no step size
    {"0041XY", 4, 0, 1, 1, "0042XY"},        // abZeichen 0 reads from the first character
    {"99", 3, 0, 1, 1, "100"},               // ... and is checked as stored
    {"X999Y", 3, 2, 1, 1, "X000Y"},          // wraps to zeros
    {"X000Y", 3, 2, -1, 1, "X0-1Y"},
    {"X005Y", 3, 2, -7, 1, "X0-2Y"},         // the sign fits in the field
    {"X005Y", 3, 2, -1005, 1, "X000Y"},      // ... or is cut off with the leading digits
    {"X+05Y", 3, 2, 1, 1, "X006Y"},
    {"2147483647", 10, 1, 1, 1, "2147483648"},
    {"A0099B", -4, 2, 1, 1, "A0099B"},
    {"A0099B", 4, -2, 1, 1, "A0099B"},
    {"A0099B", 4, 2147483647, 1, 1, "A0099B"},
    // The whole content.
    {"9", 0, 0, 1, 1, "0"},
    {"9", 0, 0, 1, 0, "0"},                  // end of a run of a counter drawn once per sheet
    {"9", 0, 0, 1, 2, "9"},
    {"0041", 0, 7, 1, 1, "0042"},            // abZeichen does not matter
    {"0100", 0, 0, -5, 1, "0095"},
    {"0003", 0, 0, -5, 1, "00-2"},
    {"Fehler", 0, 0, 1, 1, "Fehler"},
    {"Fehler", 2, 1, 1, 1, "Fehler"},
};

}  // namespace

TEST(StepCounter, StepsFieldAndWholeContentCounters) {
    for (const auto& c : kSteps) {
        SCOPED_TRACE(::testing::Message() << c.content << " length " << c.zaehlLaenge << " from "
                                          << c.abZeichen << " step " << c.schritt << " countdown "
                                          << c.countdown);
        const auto stepped = stepCounter(c.content, c.zaehlLaenge, c.abZeichen, c.schritt, c.countdown);
        ASSERT_TRUE(stepped.has_value());
        EXPECT_EQ(*stepped, c.expected);
    }
}

TEST(StepCounter, ReportsACounterThatIsNotAWholeNumber) {
    const struct {
        const char* content;
        std::int32_t zaehlLaenge;
        std::int32_t abZeichen;
    } failures[] = {
        {"A0x99B", 4, 2}, {"A 099B", 4, 2}, {"A+-99B", 4, 2}, {"A-+99B", 4, 2}, {"A----B", 4, 2},
        {"12a", 0, 0},    {"", 0, 0},       {" 12", 0, 0},    {"2147483648", 0, 0}, {"", 1, 0},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.content);
        EXPECT_FALSE(stepCounter(f.content, f.zaehlLaenge, f.abZeichen, 1, 1).has_value());
    }
    // A failure is only found when a step is due.
    EXPECT_EQ(stepCounter("12a", 0, 0, 1, 2), "12a");
}
