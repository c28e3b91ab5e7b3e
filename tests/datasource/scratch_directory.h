#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datasource/database_link.h"

namespace labrix::testing {

// A fixture with a fresh directory for the files of one test.
class ScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("labrix-data-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
               test->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes a file table into the directory and returns the link that names it.
    datasource::DatabaseLink fileTable(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        datasource::DatabaseLink link;
        link.databaseName = dir.string() + "/";
        link.tableOrSql = name;
        return link;
    }

    std::filesystem::path dir;
};

}  // namespace labrix::testing
