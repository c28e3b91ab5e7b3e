#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datasource/dbase/dbase_header.h"
#include "datasource/dbase/dbase_memo.h"
#include "datasource/dbase/dos_code_page.h"
#include "datasource/row_source.h"

namespace labrix::datasource {

// The records of a dBase III/IV table, read from the file one at a time. Records marked as
// deleted are skipped; texts are converted from the table's code page.
class DbaseRows final : public RowSource {
public:
    // Throws DataSourceError when the file cannot be read or is no dBase III/IV table.
    explicit DbaseRows(const std::filesystem::path& file);

    const std::vector<std::string>& fieldNames() const override { return names_; }
    void rewind() override;
    bool advance() override;
    std::string text(std::size_t column) override;
    std::int64_t rowCount() override;
    void close() override;
    std::vector<std::string> warnings() const override { return warnings_; }

private:
    // Reads the next stored record, deleted or not; false at the end of the records.
    bool readRecord(std::filebuf& file, std::uint64_t& index, std::string& record) const;

    std::filesystem::path path_;
    std::filebuf file_;
    DbaseHeader header_;
    DbaseCodePage codePage_ = DbaseCodePage::Windows1252;
    std::uint64_t storedRecords_ = 0;  // what the header says, as far as the file holds them
    std::unique_ptr<DbaseMemo> memo_;
    std::vector<std::string> names_;
    std::uint64_t next_ = 0;
    std::string record_;
    std::vector<std::string> warnings_;
};

}  // namespace labrix::datasource
