/*
 * Reads a delimited text file as rows. The constructor detects the format, skips a byte order
 * mark, reads the header line as the field names, and remembers the byte position and line number
 * where the data starts. Each advance reads one record from the current position of the one open
 * file, rewind seeks back to the data start, and rowCount counts on a second handle so that the
 * current position is kept. Names and values are handed out in code page 1252.
 */
#include "datasource/text/text_rows.h"

#include "base/cp1252.h"
#include "datasource/text/delimited_reader.h"
#include "datasource/data_set.h"

namespace labrix::datasource {

namespace {

void openForReading(std::filebuf& file, const std::filesystem::path& path) {
    if (file.open(path, std::ios::in | std::ios::binary) == nullptr)
        throw DataSourceError("cannot open " + path.string());
}

void seekTo(std::filebuf& file, std::streamoff position) {
    // pubseekpos returns the position reached, or -1 when it fails, so any mismatch means the seek
    // failed.
    if (file.pubseekpos(position, std::ios::in) != std::streampos(position))
        throw DataSourceError("cannot read the text file");
}

}  // namespace

TextRows::TextRows(const std::filesystem::path& file) : path_(file) {
    openForReading(file_, path_);
    format_ = detectTextFormat(file_);
    // detectTextFormat read to the end of the file, so reading starts again at the first byte
    // after the mark.
    seekTo(file_, format_.start);
    DelimitedReader header(file_, format_.separator);
    if (!header.read(names_)) throw DataSourceError("the text file has no header line");
    noteUnclosedQuote(header);
    for (auto& name : names_)
        name = toCp1252(name);
    // The reader consumes exactly through the header's line break, so the buffer's current
    // position is the first data byte.
    dataStart_ = file_.pubseekoff(0, std::ios::cur, std::ios::in);
    dataLine_ = nextLine_ = header.line();
}

void TextRows::rewind() {
    seekTo(file_, dataStart_);
    nextLine_ = dataLine_;
}

bool TextRows::advance() {
    // A fresh reader for each record holds no state beyond the buffer's position, so only the line
    // number has to be carried over in nextLine_.
    DelimitedReader reader(file_, format_.separator, nextLine_);
    const bool read = reader.read(fields_);
    nextLine_ = reader.line();
    noteUnclosedQuote(reader);
    return read;
}

void TextRows::noteUnclosedQuote(const DelimitedReader& reader) {
    // Only the first unclosed quote of the file is reported.
    if (!reader.unclosedQuoteLine() || !warnings_.empty()) return;
    warnings_.push_back(path_.string() + " line " + std::to_string(*reader.unclosedQuoteLine()) +
                        ": a quoted field is never closed; the rest of the file is its value");
}

std::string TextRows::text(std::size_t column) {
    // A record shorter than the header gives empty text for its missing columns.
    return column < fields_.size() ? toCp1252(fields_[column]) : std::string();
}

std::int64_t TextRows::rowCount() {
    // A second buffer on the same file, so counting does not move the position that advance reads
    // from.
    std::filebuf counter;
    openForReading(counter, path_);
    seekTo(counter, dataStart_);
    DelimitedReader reader(counter, format_.separator, dataLine_);
    std::vector<std::string> fields;
    std::int64_t rows = 0;
    while (reader.read(fields))
        ++rows;
    noteUnclosedQuote(reader);
    return rows;
}

std::string TextRows::toCp1252(const std::string& stored) const {
    return format_.utf8 ? base::utf8ToCp1252(stored) : stored;
}

}  // namespace labrix::datasource
