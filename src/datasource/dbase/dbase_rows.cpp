/*
 * Reads a dBase table record by record through a filebuf. The constructor parses the header from
 * the start of the file, works out how many records the file really holds, opens the memo file and
 * converts the field names, then rewinds to the first record. advance() steps past records flagged
 * as deleted, and text() cuts the current record's field out and converts it, following memo
 * references into the memo file. rowCount() counts on a second file handle, so the reading
 * position of file_ stays where advance() left it.
 */
#include "datasource/dbase/dbase_rows.h"

#include <algorithm>

#include "datasource/data_set.h"
#include "datasource/dbase/dbase_value.h"

namespace labrix::datasource {

namespace {

constexpr char kDeleted = '*';
// The most bytes read for parsing the header; a shorter file gives a shorter buffer, because the
// resize below trims to what sgetn returned.
constexpr std::size_t kLongestHeader = 0xFFFF;

void openForReading(std::filebuf& file, const std::filesystem::path& path) {
    if (file.open(path, std::ios::in | std::ios::binary) == nullptr)
        throw DataSourceError("cannot open " + path.string());
}

}  // namespace

DbaseRows::DbaseRows(const std::filesystem::path& file) : path_(file) {
    openForReading(file_, path_);
    std::string head(kLongestHeader, '\0');
    // sgetn returns the count it read; the max with 0 keeps a negative result from wrapping into a
    // huge size.
    head.resize(static_cast<std::size_t>(
        std::max<std::streamsize>(0, file_.sgetn(head.data(), kLongestHeader))));
    header_ = parseDbaseHeader(head);
    codePage_ = codePageOfLanguageDriver(header_.languageDriver);
    const auto size = static_cast<std::uint64_t>(file_.pubseekoff(0, std::ios::end, std::ios::in));
    // Whole records that fit after the header, e.g. size 1282, header 258 and record length 32
    // give (1282 - 258) / 32 = 32.
    const std::uint64_t held =
        size > header_.headerLength ? (size - header_.headerLength) / header_.recordLength : 0;
    // A truncated file caps the records read, and bytes past the header's count are never read as
    // records.
    storedRecords_ = std::min<std::uint64_t>(header_.recordCount, held);
    if (held < header_.recordCount)
        warnings_.push_back(path_.string() + " holds " + std::to_string(held) +
                            " records, its header says " +
                            std::to_string(header_.recordCount));
    // Built for every table; per its own rule a missing memo file makes every memo read empty.
    memo_ = std::make_unique<DbaseMemo>(path_, header_);
    for (const auto& field : header_.fields)
        names_.push_back(toCp1252(field.name, codePage_));
    // Needed because the seek to the end above moved the reading position.
    rewind();
}

void DbaseRows::rewind() {
    file_.pubseekpos(static_cast<std::streamoff>(header_.headerLength), std::ios::in);
    next_ = 0;
}

bool DbaseRows::readRecord(std::filebuf& file, std::uint64_t& index, std::string& record) const {
    // Bounded by storedRecords_, so bytes past the counted records are never read.
    if (index >= storedRecords_) return false;
    record.resize(header_.recordLength);
    const auto length = static_cast<std::streamsize>(header_.recordLength);
    // A short read ends the records without advancing index.
    if (file.sgetn(record.data(), length) != length) return false;
    ++index;
    return true;
}

bool DbaseRows::advance() {
    while (readRecord(file_, next_, record_))
        if (record_.front() != kDeleted) return true;
    return false;
}

std::string DbaseRows::text(std::size_t column) {
    const DbaseField& field = header_.fields.at(column);
    // string_view::substr throws std::out_of_range when the offset lies past the record and clips
    // a length that runs past its end.
    const std::string_view stored = std::string_view(record_).substr(field.offset, field.length);
    if (field.type == 'M') {
        const auto block = memoBlock(stored);
        return block ? toCp1252(memo_->read(*block), codePage_) : std::string();
    }
    return toCp1252(dbaseValueText(field, stored), codePage_);
}

std::int64_t DbaseRows::rowCount() {
    // A file handle of its own, so counting does not disturb the position advance() reads from.
    std::filebuf counter;
    openForReading(counter, path_);
    counter.pubseekpos(static_cast<std::streamoff>(header_.headerLength), std::ios::in);
    std::uint64_t index = 0;
    std::string record;
    std::int64_t rows = 0;
    while (readRecord(counter, index, record))
        if (record.front() != kDeleted) ++rows;
    return rows;
}

void DbaseRows::close() {
    file_.close();
    memo_->close();
}

}  // namespace labrix::datasource
