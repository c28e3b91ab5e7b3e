/*
 * Tests the font helpers and the content check. `fontStyleList` completes a face's reported style
 * names to at least four distinct entries, with German defaults. `fontStyleFlags` reads bold,
 * italic or manual from a German or English style name. `sampleWeight` picks the weight for the
 * sample. `acceptsContent` decides whether an object may stay without typed content for a given
 * variable source.
 */
#include "objects/font_styles.h"

#include <gtest/gtest.h>

#include "objects/content_acceptance.h"
#include "variables/source_kind.h"

namespace labrix::objects {
namespace {

using Names = std::vector<std::string>;

// Duplicates are removed first. Four or more distinct names stay as they are. Fewer are filled
// from "Standard", "Kursiv", "Fett" and "Fett-Kursiv" up to four, except that a lone "Fett" gets
// only "Fett-Kursiv". "Regular", "Regular", "Bold" counts as two and gains "Fett" and
// "Fett-Kursiv".
TEST(FontStyles, TheListKeepsWhatTheFaceReportsAndCompletesTheUsualStyles) {
    const struct {
        const char* what;
        Names reported;
        Names list;
    } cases[] = {
        {"four styles stay as reported",
         {"Regular", "Bold", "Italic", "Bold Italic"},
         {"Regular", "Bold", "Italic", "Bold Italic"}},
        {"a bold face gets its italic", {"Fett"}, {"Fett", "Fett-Kursiv"}},
        {"no style at all", {}, {"Standard", "Kursiv", "Fett", "Fett-Kursiv"}},
        {"one plain style", {"Book"}, {"Book", "Kursiv", "Fett", "Fett-Kursiv"}},
        {"two styles", {"Regular", "Oblique"}, {"Regular", "Oblique", "Fett", "Fett-Kursiv"}},
        {"each name once",
         {"Regular", "Regular", "Bold"},
         {"Regular", "Bold", "Fett", "Fett-Kursiv"}},
        {"more than four stay",
         {"Light", "Regular", "Medium", "Bold", "Black"},
         {"Light", "Regular", "Medium", "Bold", "Black"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fontStyleList(c.reported), c.list);
    }
}

// "Standard" sets no flag. "Manuell" sets only `manual`, not bold or italic.
TEST(FontStyles, AStyleNameSaysBoldItalicOrManual) {
    const struct {
        const char* name;
        FontStyleFlags flags;
    } cases[] = {
        {"Standard", {}},
        {"Fett", {.bold = true}},
        {"Fett-Kursiv", {.bold = true, .italic = true}},
        {"Kursiv", {.italic = true}},
        {"Bold Italic", {.bold = true, .italic = true}},
        {"Manuell", {.manual = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fontStyleFlags(c.name), c.flags);
    }
}

// A manual weight of 0 falls back to 400, or 700 when bold. Any nonzero weight wins over the bold
// flag, so 300 stays 300.
TEST(FontStyles, TheSampleTakesTheManualWeightBeforeTheStyle) {
    EXPECT_EQ(sampleWeight(0, false), 400);
    EXPECT_EQ(sampleWeight(0, true), 700);
    EXPECT_EQ(sampleWeight(300, true), 300);
}

// Copy, date, link and global sources need nothing typed, while the others do. The second argument
// lets a static source pass. A database source passes only when both the third and fourth
// arguments are true.
TEST(ContentAcceptance, OnlySourcesThatMakeTheirOwnContentNeedNoneTyped) {
    using namespace variables;
    for (std::int32_t source : {kSourceStatic, kSourceCounter, kSourceUser, kSourceDatabase})
        EXPECT_FALSE(acceptsContent(source, false, false, false)) << source;
    for (std::int32_t source : {kSourceCopy, kSourceDate, kSourceLink, kSourceGlobal})
        EXPECT_TRUE(acceptsContent(source, false, false, false)) << source;
    EXPECT_TRUE(acceptsContent(kSourceStatic, true, false, false));
    EXPECT_TRUE(acceptsContent(kSourceDatabase, false, true, true));
    EXPECT_FALSE(acceptsContent(kSourceDatabase, false, true, false)) << "no field chosen";
    EXPECT_FALSE(acceptsContent(kSourceDatabase, false, false, true)) << "no data source";
}

}  // namespace
}  // namespace labrix::objects
