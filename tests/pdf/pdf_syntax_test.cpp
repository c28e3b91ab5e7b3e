#include "pdf/pdf_syntax.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace labrix::pdf {
namespace {

std::string compressedOnce(const std::string& data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string result(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(result.data()), &size,
                        reinterpret_cast<const Bytef*>(data.data()),
                        static_cast<uLong>(data.size()), level),
              Z_OK);
    result.resize(size);
    return result;
}

// The compressor is kept and reset between streams; every stream must still be the very bytes
// a fresh compressor writes, whatever came before it.
TEST(Deflate, AKeptCompressorWritesWhatAFreshOneWrites) {
    std::string page;
    for (int i = 0; i < 5000; ++i)
        page += "BT /F1 12 Tf " + std::to_string(i * 7 % 331) + " Td ET\n";
    const std::string inputs[] = {"", "x", page, std::string(100000, '\xFF'), page.substr(17)};
    for (const int level : {1, 6, 9}) {
        for (int round = 0; round < 2; ++round) {
            for (const std::string& input : inputs) {
                SCOPED_TRACE(std::to_string(level) + " " + std::to_string(input.size()));
                EXPECT_EQ(deflate(input, level), compressedOnce(input, level));
            }
        }
    }
    EXPECT_THROW(deflate("x", 10), std::invalid_argument);
}

}  // namespace
}  // namespace labrix::pdf
