/*
 * Reads a delimited text file record by record. The constructor detects the format, reads the
 * header line, converts the field names and remembers where the data begins, so that rewind() can
 * seek back there. advance() reads one record into fields_ with a fresh DelimitedReader on the
 * shared file buffer. text() converts a field only when it is asked for. rowCount() counts records
 * through a file buffer of its own, so the reading position of file_ stays where it was.
 */
#include "datasource/text_rows.h"

#include "base/cp1252.h"
#include "datasource/delimited_reader.h"
#include "datasource/data_set.h"

namespace labrix::datasource {

namespace {

void openForReading(std::filebuf& file, const std::filesystem::path& path) {
    if (file.open(path, std::ios::in | std::ios::binary) == nullptr)
        throw DataSourceError("cannot open " + path.string());
}

void seekTo(std::filebuf& file, std::streamoff position) {
    if (file.pubseekpos(position, std::ios::in) != std::streampos(position))
        throw DataSourceError("cannot read the text file");
}

}  // namespace

TextRows::TextRows(const std::filesystem::path& file) : path_(file) {
    openForReading(file_, path_);
    format_ = detectTextFormat(file_);
    seekTo(file_, format_.start);
    if (!DelimitedReader(file_, format_.separator).read(names_))
        throw DataSourceError("the text file has no header line");
    for (auto& name : names_)
        name = toCp1252(name);
    // The position right after the header line: every rewind and every count starts from here.
    dataStart_ = file_.pubseekoff(0, std::ios::cur, std::ios::in);
}

void TextRows::rewind() { seekTo(file_, dataStart_); }

bool TextRows::advance() { return DelimitedReader(file_, format_.separator).read(fields_); }

std::string TextRows::text(std::size_t column) {
    return column < fields_.size() ? toCp1252(fields_[column]) : std::string();
}

std::int64_t TextRows::rowCount() {
    std::filebuf counter;
    openForReading(counter, path_);
    seekTo(counter, dataStart_);
    DelimitedReader reader(counter, format_.separator);
    std::vector<std::string> fields;
    std::int64_t rows = 0;
    while (reader.read(fields))
        ++rows;
    return rows;
}

std::string TextRows::toCp1252(const std::string& stored) const {
    return format_.utf8 ? base::utf8ToCp1252(stored) : stored;
}

}  // namespace labrix::datasource
