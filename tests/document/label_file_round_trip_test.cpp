/*
 * Checks that the sample label written by labelFileBytes loads back through loadLabelBytes and
 * rewrites to the same bytes. It also checks which fields come back with their values, which come
 * back emptied or reset, the exact layout of an empty label, and that the sample files on disk
 * still match what the writer produces.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/file_io.h"
#include "label_file_test_support.h"

namespace labrix::document {
namespace {

using testing::LoadEnvironment;
using testing::sampleLabel;

TEST(LabelFileRoundTrip, LabelWithEveryKindOfObjectResavesByteForByte) {
    const std::string written = labelFileBytes(sampleLabel());
    LoadEnvironment environment;
    LabelDocument loaded;
    ASSERT_TRUE(loadLabelBytes(loaded, written, environment.context()));
    // A clean load shows no message.
    EXPECT_TRUE(environment.messages.shown.empty());
    EXPECT_EQ(labelFileBytes(loaded), written);

    const LabelDocument original = sampleLabel();
    EXPECT_EQ(loaded.text(1).strings.Text, original.text(1).strings.Text);
    EXPECT_EQ(loaded.text(2).strings.FormatString, "");
    // The literal is split so that the following 'e' does not become part of the \xDF hex escape.
    EXPECT_EQ(loaded.barcode(1).strings.Bezeichnung, "Stra\xDF" "e");
    EXPECT_EQ(loaded.text(1).strings.Verknuepfungen[kConnectSlot].Art, 'B');
    EXPECT_EQ(loaded.databaseLink, original.databaseLink);
    EXPECT_EQ(loaded.labelGroup, original.labelGroup);
    EXPECT_EQ(loaded.order, original.order);
    EXPECT_EQ(loaded.graphic(1).picture.bytes, original.graphic(1).picture.bytes);
    EXPECT_EQ(loaded.graphic(2).picture.format, Picture::Format::Emf);
    EXPECT_EQ(loaded.pixelsPerInch, 150);  // 125 %
    EXPECT_EQ(loaded.scrollX, 3);
    EXPECT_EQ(loaded.scrollY, 7);
}

// Frame fields load as zero, with RahmenAbstandX at -100000.0, and the graphic's Dateiname loads
// empty. Its stored length of 18 is kept in storedDateinameLength, which still lets the sample
// rewrite to the same bytes.
TEST(LabelFileRoundTrip, AlignmentSurvivesButFrameNumberAndStringsOfGraphicsAreNotStored) {
    LoadEnvironment environment;
    LabelDocument loaded;
    ASSERT_TRUE(loadLabelBytes(loaded, labelFileBytes(sampleLabel()), environment.context()));
    const TEXTZEICHEN& text = loaded.text(1).strings;
    EXPECT_EQ(text.Ausrichten.Ausrichten, 1);
    EXPECT_EQ(text.RahmenNr, 0);
    EXPECT_EQ(text.RahmenArt, 0);
    EXPECT_EQ(text.RahmenAbstandX, -100000.0);
    const GraphicObject& logo = loaded.graphic(1);
    EXPECT_EQ(logo.strings.Dateiname, "");
    EXPECT_EQ(logo.storedDateinameLength, 18);
    EXPECT_EQ(logo.strings.Ausrichten.Ausrichten, 1);
}

TEST(LabelFileRoundTrip, EmptyLabelIsHeaderAndAnEmptyDataSourceRecord) {
    const std::string written = labelFileBytes(LabelDocument{});
    // 1008 bytes, of which the first 964 are the header and the remaining 44 the empty data-source
    // record.
    ASSERT_EQ(written.size(), 1008u);
    EXPECT_EQ(written.substr(964), testing::kEmptyDatabaseRecord);
    LoadEnvironment environment;
    LabelDocument loaded;
    ASSERT_TRUE(loadLabelBytes(loaded, written, environment.context()));
    EXPECT_EQ(loaded.orderCount(), 0);
    EXPECT_EQ(labelFileBytes(loaded), written);
}

// The stored samples (also the fuzzer's seeds) pin the written bytes: a change of the writer
// that would change files shows here.
TEST(LabelFileRoundTrip, StoredSamplesAreWhatTheWriterWrites) {
    const char* fixtures = std::getenv("LABRIX_FIXTURES");
    // Skipped rather than failed when the fixture directory is not configured.
    if (fixtures == nullptr) GTEST_SKIP() << "LABRIX_FIXTURES not set";
    const std::filesystem::path labels = std::filesystem::path(fixtures) / "labels";
    EXPECT_EQ(base::readWholeFile(labels / "every-kind.etk"), labelFileBytes(sampleLabel()));
    EXPECT_EQ(base::readWholeFile(labels / "empty.etk"), labelFileBytes(LabelDocument{}));
    LoadEnvironment environment;
    LabelDocument dated;
    // The third sample is only required to load.
    EXPECT_TRUE(loadLabel(dated, labels / "dates-and-metafile.etk", environment.context()));
}

}  // namespace
}  // namespace labrix::document
