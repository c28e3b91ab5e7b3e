/*
 * Lists label stock from a catalogue, filtered by maker and search text, one read-only row per
 * product, and emits productChosen for the product the user takes. Each row's cells carry the
 * product's index in the catalogue's products(), so takeCurrent finds the product again without
 * matching text. The catalogue is held by reference and must outlive the tab. The index is only
 * good while products() keeps the array it had when the list was filled. showFit is called from
 * outside once a product has been taken, and it writes what the sheet could not hold into the note
 * under the table.
 */
#include "ui/label_stock_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/texts.h"

namespace labrix::ui {

namespace {

// These values are the table's column indexes. kColumnCount sizes both the table and the cell
// array in listProducts, so the order must match the header labels.
enum Column { kMaker, kCode, kDescription, kLabel, kLayout, kPage, kColumnCount };

// German number format with one decimal: 63.5 gives "63,5".
QString mm(double length) {
    return QLocale(QLocale::German).toString(length, 'f', 1);
}

// For a width of 63.5 and a height of 38.1, this gives "63,5 × 38,1 mm"; a round label gets "rund,
// " in front. The return after the switch covers a shape value outside the enum.
QString labelText(const format::LabelStock& product) {
    const QString size = mm(product.labelWidth) + QStringLiteral(" \u00D7 ") +
                         mm(product.labelHeight) + QStringLiteral(" mm");
    switch (product.shape) {
        case format::StockShape::Rectangle: return size;
        case format::StockShape::Round: return QStringLiteral("rund, ") + size;
        case format::StockShape::Ellipse: return QStringLiteral("oval, ") + size;
        case format::StockShape::Disc: return QStringLiteral("CD, ") + size;
    }
    return size;
}

// For a grid of 3 columns and 7 rows covering the whole sheet, this gives "3 × 7". A 2 × 4 block
// on a sheet of 10 labels gives "2 × 4 (von 10)".
QString layoutText(const format::LabelStock& product) {
    const format::StockGrid grid = format::stockGrid(product);
    QString text = QStringLiteral("%1 \u00D7 %2").arg(grid.layout.columns).arg(grid.layout.rows);
    if (!grid.wholeSheet) text += QStringLiteral(" (von %1)").arg(grid.labelsOnSheet);
    return text;
}

// A named paper size is shown in place of the page's dimensions.
QString pageText(const format::LabelStock& product) {
    if (!product.paperName.empty()) return fromCp1252(product.paperName);
    return mm(product.pageWidth) + QStringLiteral(" \u00D7 ") + mm(product.pageHeight) +
           QStringLiteral(" mm");
}

QString descriptionText(const format::LabelStock& product) {
    QString text = fromCp1252(product.description);
    if (!product.equivalentTo.empty())
        text += QStringLiteral(" (wie %1)").arg(fromCp1252(product.equivalentTo));
    return text;
}

}  // namespace

LabelStockTab::LabelStockTab(const format::LabelStockCatalogue& catalogue, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue) {
    // "Alle Hersteller" sits at index 0, which listProducts reads as no maker filter; the makers
    // follow at index 1 onwards.
    makers_ = new QComboBox;
    makers_->setObjectName(QStringLiteral("Hersteller"));
    makers_->setAccessibleName(QStringLiteral("Hersteller"));
    makers_->addItem(QStringLiteral("Alle Hersteller"));
    for (const std::string& maker : catalogue_.makers()) makers_->addItem(fromCp1252(maker));
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("Suchen"));
    search_->setAccessibleName(QStringLiteral("Suchen"));
    search_->setPlaceholderText(QStringLiteral("Artikelnummer oder Beschreibung"));
    search_->setClearButtonEnabled(true);

    products_ = new QTableWidget(0, kColumnCount);
    products_->setObjectName(QStringLiteral("Etikettenboegen"));
    products_->setAccessibleName(QStringLiteral("Etikettenb\u00F6gen"));
    products_->setHorizontalHeaderLabels({QStringLiteral("Hersteller"),
                                          QStringLiteral("Artikel-Nr."),
                                          QStringLiteral("Beschreibung"), QStringLiteral("Etikett"),
                                          QStringLiteral("Anordnung"), QStringLiteral("Seite")});
    products_->horizontalHeader()->setSectionResizeMode(kDescription, QHeaderView::Stretch);
    products_->setColumnWidth(kLabel, 150);
    products_->setWordWrap(false);
    products_->verticalHeader()->hide();
    // Cells are read-only because a double click takes the product instead of editing it.
    products_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    products_->setSelectionBehavior(QAbstractItemView::SelectRows);
    products_->setSelectionMode(QAbstractItemView::SingleSelection);

    take_ = new QPushButton(QStringLiteral("\u00DCbernehmen"));
    take_->setAccessibleName(take_->text());
    // With autoDefault off, Enter in the dialog does not press this button by default.
    take_->setAutoDefault(false);
    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("Hinweis"));
    notes_->setAccessibleName(QStringLiteral("Hinweis"));
    notes_->setWordWrap(true);

    auto* filters = new QFormLayout;
    filters->addRow(QStringLiteral("Hersteller:"), makers_);
    filters->addRow(QStringLiteral("Suchen:"), search_);
    auto* takeRow = new QHBoxLayout;
    takeRow->addWidget(notes_, 1);
    takeRow->addWidget(take_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(products_, 1);
    column->addLayout(takeRow);

    // Every change to the maker or to the search text lists the products again at once.
    connect(makers_, &QComboBox::currentIndexChanged, this, &LabelStockTab::listProducts);
    connect(search_, &QLineEdit::textChanged, this, &LabelStockTab::listProducts);
    connect(products_, &QTableWidget::cellDoubleClicked, this, &LabelStockTab::takeCurrent);
    connect(take_, &QPushButton::clicked, this, &LabelStockTab::takeCurrent);
    connect(products_, &QTableWidget::itemSelectionChanged, this,
            [this] { take_->setEnabled(!products_->selectedItems().isEmpty()); });

    // With an empty catalogue the controls are disabled. The listProducts call below still runs,
    // and with no maker and no text it lists nothing.
    if (catalogue_.empty()) {
        notes_->setText(QStringLiteral(
            "Kein Katalog von Etikettenb\u00F6gen installiert (Paket \u201Eglabels-data\u201C)."));
        for (QWidget* control : std::initializer_list<QWidget*>{makers_, search_, products_})
            control->setEnabled(false);
    }
    listProducts();
}

void LabelStockTab::listProducts() {
    // Index 0 is "Alle Hersteller", which maps to an empty maker, meaning any maker.
    const std::string maker =
        makers_->currentIndex() > 0 ? toCp1252(makers_->currentText()) : std::string();
    // Nothing is listed until the user names a maker or a code: the whole stock is thousands
    // of rows, which no one reads through.
    const std::string text = toCp1252(search_->text().trimmed());
    // When both filters are empty the catalogue is not searched at all.
    const std::vector<const format::LabelStock*> found =
        maker.empty() && text.empty() ? std::vector<const format::LabelStock*>()
                                      : catalogue_.find(maker, text);
    // Setting the count to zero first drops the old items before the table is sized for the new
    // results.
    products_->setRowCount(0);
    products_->setRowCount(static_cast<int>(found.size()));
    for (int row = 0; row < products_->rowCount(); ++row) {
        const format::LabelStock& product = *found[static_cast<std::size_t>(row)];
        const QString cells[kColumnCount] = {fromCp1252(product.maker), fromCp1252(product.code),
                                             descriptionText(product),  labelText(product),
                                             layoutText(product),       pageText(product)};
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The index is the product's distance from the start of products(), which holds
            // because found points into that same array.
            item->setData(Qt::UserRole,
                          static_cast<qlonglong>(&product - catalogue_.products().data()));
            products_->setItem(row, column, item);
        }
    }
    // The first product found stands chosen: a code typed from the box mostly finds one.
    if (products_->rowCount() > 0) products_->selectRow(0);
    // selectRow above also fires itemSelectionChanged; this line also sets the button when the
    // list came out empty.
    take_->setEnabled(products_->rowCount() > 0);
}

void LabelStockTab::takeCurrent() {
    const QList<QTableWidgetItem*> selected = products_->selectedItems();
    if (selected.isEmpty()) return;
    // at() throws rather than reading past the end if the stored index no longer fits products().
    const auto index = static_cast<std::size_t>(selected.front()->data(Qt::UserRole).toLongLong());
    emit productChosen(catalogue_.products().at(index));
}

void LabelStockTab::showFit(const format::LabelStock& product, const format::StockFit& fit) {
    // The first note names the maker and code that were taken. Each flag set in fit adds one more
    // line, for example "8 von 10 Etiketten" when only part of the sheet is used.
    QStringList notes{QStringLiteral("\u201E%1 %2\u201C \u00FCbernommen.")
                          .arg(fromCp1252(product.maker), fromCp1252(product.code))};
    if (fit.boundingRectangle)
        notes << QStringLiteral(
            "Runde, ovale und CD-Etiketten werden als das Rechteck um sie herum angelegt.");
    if (fit.partOfSheet)
        notes << QStringLiteral(
                     "Die Etiketten dieses Bogens stehen in Bl\u00F6cken, die kein gemeinsames "
                     "Raster bilden: angelegt ist der gr\u00F6\u00DFte Block (%1 von %2 "
                     "Etiketten).")
                     .arg(fit.labelsUsed)
                     .arg(fit.labelsOnSheet);
    if (fit.freePage)
        notes << QStringLiteral(
            "Der Drucker f\u00FChrt kein Papier dieser Gr\u00F6\u00DFe: die Seite ist ein "
            "freies Format.");
    notes_->setText(notes.join(QLatin1Char('\n')));
}

}  // namespace labrix::ui
