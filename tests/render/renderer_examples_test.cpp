// The example labels of examples/ are made by the generator in example_labels.cpp. Run with
// LABRIX_WRITE_SAMPLES=1 to write them again after changing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/file_io.h"
#include "document/label_file.h"
#include "example_labels.h"

namespace labrix::render {
namespace {

TEST(ExampleLabels, AreWhatTheGeneratorSaves) {
    const bool write = std::getenv("LABRIX_WRITE_SAMPLES") != nullptr;
    for (const ExampleLabel& example : exampleLabels()) {
        const std::filesystem::path path =
            std::filesystem::path(LABRIX_SOURCE_DIR) / "examples" / example.fileName;
        const std::string bytes = document::labelFileBytes(example.document);
        if (write) {
            ASSERT_TRUE(base::writeFileAtomically(path, bytes)) << path;
        }
        EXPECT_EQ(base::readWholeFile(path), bytes) << path << " differs from the generator";
    }
}

}  // namespace
}  // namespace labrix::render
