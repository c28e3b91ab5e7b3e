#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "datasource/dbase/dbase_header.h"

namespace labrix::datasource {

// The memo file beside a dBase table: ".DBT" for dBase III/IV, ".FPT" for FoxPro tables. A
// table without its memo file reads every memo as empty.
class DbaseMemo {
public:
    DbaseMemo(const std::filesystem::path& tablePath, const DbaseHeader& header);

    // The memo stored from the block on, as stored (in the table's code page). Empty when
    // there is no memo file or the block lies outside it.
    std::string read(std::uint32_t block);
    void close() { file_.close(); }

private:
    std::string readFoxPro(std::uint64_t offset);
    std::string readDbase(std::uint64_t offset);
    std::string readBytes(std::uint64_t offset, std::uint64_t count);

    std::filebuf file_;
    bool foxPro_ = false;
    bool dbaseIv_ = false;
    std::uint64_t size_ = 0;
    std::uint32_t blockSize_ = 512;
};

// The block number a memo field of a record refers to: ten digits, or for four-byte fields a
// binary number. Nothing for a blank or zero reference.
std::optional<std::uint32_t> memoBlock(std::string_view stored);

}  // namespace labrix::datasource
