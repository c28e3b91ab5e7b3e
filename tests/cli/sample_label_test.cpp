// The sample label and the fixtures of these tests are made by the generator in
// sample_label.cpp. Run with LABRIX_WRITE_SAMPLES=1 to write them again after changing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "document/label_file.h"
#include "sample_label.h"

namespace labrix::testing {
namespace {

struct GeneratedFile {
    const char* path;  // below the source directory
    std::string bytes;
};

std::string sheetFormatBytes(const format::SheetFormat& format) {
    return {reinterpret_cast<const char*>(&format), sizeof format};
}

TEST(SampleFiles, AreWhatTheGeneratorSaves) {
    const GeneratedFile files[] = {
        {"examples/sample.etk", document::labelFileBytes(sampleLabel())},
        {"tests/fixtures/cli/sample_without_date.etk", document::labelFileBytes(sampleLabelWithoutDate())},
        {"tests/fixtures/cli/Versand.FRM", sheetFormatBytes(sampleLabel().sheetFormat)},
    };
    const bool write = std::getenv("LABRIX_WRITE_SAMPLES") != nullptr;
    for (const GeneratedFile& file : files) {
        const std::filesystem::path path = std::filesystem::path(LABRIX_SOURCE_DIR) / file.path;
        if (write) {
            ASSERT_TRUE(base::writeFileAtomically(path, file.bytes)) << path;
        }
        EXPECT_EQ(base::readWholeFile(path), file.bytes) << path << " differs from the generator";
    }
}

}  // namespace
}  // namespace labrix::testing
