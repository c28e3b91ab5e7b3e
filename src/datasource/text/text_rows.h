#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datasource/text/delimited_reader.h"
#include "datasource/row_source.h"
#include "datasource/text/text_format.h"

namespace labrix::datasource {

// The records of a delimited text file, read from the file as they are visited. Missing fields
// of a short record are empty; extra fields are ignored.
class TextRows final : public RowSource {
public:
    // Throws DataSourceError when the file cannot be read or has no header line.
    explicit TextRows(const std::filesystem::path& file);

    const std::vector<std::string>& fieldNames() const override { return names_; }
    void rewind() override;
    bool advance() override;
    std::string text(std::size_t column) override;
    std::int64_t rowCount() override;
    void close() override { file_.close(); }
    std::vector<std::string> warnings() const override { return warnings_; }

private:
    std::string toCp1252(const std::string& stored) const;
    // Notes a quote the file ended in, once.
    void noteUnclosedQuote(const DelimitedReader& reader);

    std::filesystem::path path_;
    std::filebuf file_;
    TextFormat format_;
    std::streamoff dataStart_ = 0;
    std::int64_t dataLine_ = 1;  // the line number at dataStart_
    std::int64_t nextLine_ = 1;
    std::vector<std::string> names_;
    std::vector<std::string> fields_;
    std::vector<std::string> warnings_;
};

}  // namespace labrix::datasource
