/*
 * Tests the data field names and first-record values that a LabelSession offers the settings
 * dialogs. Each session is built on the DatabaseBench fixture with its label, global directory and
 * collaborator objects.
 */
#include <gtest/gtest.h>

#include "print/database_bench.h"
#include "session/label_session.h"

namespace labrix::session {
namespace {

struct SettingsBench : testing::DatabaseBench {
    // Builds a new session on each call from the bench's current label, so changes made to the
    // bench before the call take effect.
    LabelSession session() {
        return LabelSession(label.document, {globals.path(), 102},
                            {messages, printer, drawing, measurer, frame, timer, dialog, browser},
                            drivers);
    }
};

TEST(SettingsFieldsTest, TheDialogsSeeTheFieldsOfTheLabelsDataSource) {
    SettingsBench bench;
    LabelSession session = bench.session();
    EXPECT_EQ(session.dataFieldNames(), (std::vector<std::string>{"name", "menge", "ean"}));
    EXPECT_EQ(session.fieldAtPrintStart("name"), "A");
    EXPECT_EQ(session.fieldAtPrintStart("preis"), std::nullopt);
}

TEST(SettingsFieldsTest, ARecordRangeReadsTheRecordPrintingStartsAt) {
    const struct {
        const char* first;
        const char* name;
    } cases[] = {{"3", "C"}, {"1", "A"}, {"", "A"}, {"x", "A"}, {"9", "E"}};
    for (const auto& c : cases) {
        // Marks any failure with the case's start text.
        SCOPED_TRACE(c.first);
        // A fresh bench per case keeps one case's mode out of the next.
        SettingsBench bench;
        bench.setMode(1, "1", c.first, "");
        LabelSession session = bench.session();
        EXPECT_EQ(session.fieldAtPrintStart("name"), c.name);
    }
}

TEST(SettingsFieldsTest, WithoutADataSourceThereIsNothingToChoose) {
    SettingsBench bench;
    // With the link cleared there is no data source, so the session has no names and no value.
    bench.label.document.databaseLink = {};
    LabelSession session = bench.session();
    EXPECT_TRUE(session.dataFieldNames().empty());
    EXPECT_EQ(session.fieldAtPrintStart("name"), std::nullopt);
}

}  // namespace
}  // namespace labrix::session
