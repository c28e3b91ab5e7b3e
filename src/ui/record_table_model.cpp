/*
 * Serves the browser's records to a table view, reading each cell from the browser's pages when
 * asked. Only the row count is cached, and reload takes it anew.
 */
#include "ui/record_table_model.h"

#include <algorithm>
#include <limits>

#include "ui/texts.h"

namespace labrix::ui {

RecordTableModel::RecordTableModel(datasource::RecordBrowser& browser, QObject* parent)
    : QAbstractTableModel(parent), browser_(browser), rows_(countRows()) {}

// A view counts its rows in int: a larger table shows its first rows only.
int RecordTableModel::countRows() {
    return static_cast<int>(
        std::min<std::int64_t>(browser_.pages().rowCount(), std::numeric_limits<int>::max()));
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : rows_;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(browser_.fields().size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // Only the display role has data; each cell's text is read on request and converted from code
    // page 1252.
    return fromCp1252(browser_.pages().text(index.row(), static_cast<std::size_t>(index.column())));
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    // Rows are numbered from 1: row 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    const auto& fields = browser_.fields();
    const auto column = static_cast<std::size_t>(section);
    // Sections past the field list have no header.
    return column < fields.size() ? QVariant(fromCp1252(fields[column])) : QVariant();
}

void RecordTableModel::reload() {
    // Between begin and end the views hold no rows, so the new count is taken there.
    beginResetModel();
    rows_ = countRows();
    endResetModel();
}

}  // namespace labrix::ui
