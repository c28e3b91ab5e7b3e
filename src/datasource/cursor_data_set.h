#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datasource/data_set.h"
#include "datasource/row_source.h"

namespace labrix::datasource {

// The DataSet rules over a forward-reading RowSource. Moving back, or to the last record again
// after running past it, rewinds the source (or seeks, where the source can), so no driver has
// to hold its rows in memory. A source that seeks still steps to rows a little ahead: stepping
// is what seeking would do for them anyway, without starting a new read.
class CursorDataSet final : public DataSet {
public:
    explicit CursorDataSet(std::unique_ptr<RowSource> rows);

    bool isOpen() const override;
    void close() override;

    void first() override;
    void next() override;
    void moveBy(std::int64_t count) override;
    bool eof() const override;
    std::int64_t recordCount() override;

    const std::vector<std::string>& fieldNames() const override;
    std::optional<std::string> fieldText(std::string_view name) override;

    std::optional<Bookmark> bookmark() const override;
    bool gotoBookmark(Bookmark bookmark) override;

    bool sortBy(std::string_view field) override;
    bool locate(std::string_view field, std::string_view value) override;
    std::vector<std::vector<std::string>> readRows(std::int64_t first,
                                                   std::int64_t count) override;
    std::vector<std::string> warnings() const override;

private:
    void moveForward(std::int64_t count);
    bool placeSourceOn(std::int64_t row);

    std::unique_ptr<RowSource> rows_;
    std::optional<std::int64_t> current_;    // position of the current record
    std::optional<std::int64_t> sourceRow_;  // row the source stands on; nothing when unknown
    bool eof_ = true;
    std::optional<std::int64_t> count_;
};

// Index of the field whose name matches without regard to ASCII case.
std::optional<std::size_t> findField(const std::vector<std::string>& names, std::string_view name);

}  // namespace labrix::datasource
