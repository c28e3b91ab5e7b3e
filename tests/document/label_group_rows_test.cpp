/*
 * Checks that splitGroupLine cuts a label-group line at its last equals sign, so paths that
 * contain '=' stay whole, that a missing or empty count gives an empty count, and that
 * joinGroupLine joins the parts back with one '='.
 */
#include "document/label_group_rows.h"

#include <gtest/gtest.h>

namespace labrix::document {
namespace {

TEST(LabelGroupRows, SplitAtTheLastEqualsSignAndJoinBack) {
    const struct {
        const char* line;
        const char* file;
        const char* count;
    } cases[] = {
        {"/etiketten/a.etk=2", "/etiketten/a.etk", "2"},
        {"/a=b/c.etk=10", "/a=b/c.etk", "10"},
        {"c.etk=", "c.etk", ""},
        {"ohne Anzahl", "ohne Anzahl", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LabelGroupRow row = splitGroupLine(c.line);
        EXPECT_EQ(row.file, c.file);
        EXPECT_EQ(row.count, c.count);
    }
    EXPECT_EQ(joinGroupLine({"/a=b/c.etk", "10"}), "/a=b/c.etk=10");
}

}  // namespace
}  // namespace labrix::document
