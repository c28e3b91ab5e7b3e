#pragma once

#include <QAbstractTableModel>

#include "datasource/record_browser.h"

namespace labrix::ui {

// The records of the record browser for a table view. Only the rows the view shows are read,
// a page at a time (datasource::RecordPages), so a source of any size shows at once.
class RecordTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    RecordTableModel(datasource::RecordBrowser& browser, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The records were put in another order: every row is read anew.
    void reload();

private:
    int countRows();

    datasource::RecordBrowser& browser_;
    int rows_ = 0;
};

}  // namespace labrix::ui
