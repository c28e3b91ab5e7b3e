#pragma once

#include <QWidget>

#include "format/label_stock.h"
#include "format/label_stock_catalogue.h"
#include "format/label_stock_sheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace labrix::ui {

// The format dialog's tab "Etikettenbögen": the label stock of the makers, found by maker and
// by the code on the box, one of which the user takes as the label's sheet.
class LabelStockTab final : public QWidget {
    Q_OBJECT

public:
    explicit LabelStockTab(const format::LabelStockCatalogue& catalogue, QWidget* parent = nullptr);

    // Says what was taken, and what of the product the sheet format could not hold.
    void showFit(const format::LabelStock& product, const format::StockFit& fit);

signals:
    void productChosen(const format::LabelStock& product);

private:
    void listProducts();
    void takeCurrent();

    const format::LabelStockCatalogue& catalogue_;
    QComboBox* makers_;
    QLineEdit* search_;
    QTableWidget* products_;
    QPushButton* take_;
    QLabel* notes_;
};

}  // namespace labrix::ui
