/*
 * Shows the label group as an editable two-column grid of file and count, and converts between the
 * grid and the code page 1252 lines the group format uses. setLines replaces every row with the
 * split form of each line. lines() joins each row back in grid order, so cells the user typed are
 * carried over. The two buttons add a row from a file dialog or remove the selected row.
 */
#include "ui/label_group_tab.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/label_group_rows.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// These column indexes are shared by the constructor, appendRow and lines(), so the grid's columns
// have to stay in this order.
constexpr int kFileColumn = 0;
constexpr int kCountColumn = 1;

// A cell the user never filled has no item, so it reads as an empty string and lines() writes an
// empty field instead of dereferencing null.
QString cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

LabelGroupTab::LabelGroupTab(std::filesystem::path startDirectory, QWidget* parent)
    : QWidget(parent), startDirectory_(std::move(startDirectory)) {
    // The grid starts with no rows; every row comes through appendRow.
    grid_ = new QTableWidget(0, 2);
    grid_->setObjectName(QStringLiteral("VerknuepfteEtiketten"));
    grid_->setAccessibleName(QStringLiteral("Verkn\u00FCpfte Etiketten"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Etikett-Name"), QStringLiteral("Anzahl")});
    grid_->horizontalHeader()->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    // Whole rows and a single selection mean removeSelected always drops exactly one row.
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* add = new QPushButton(QStringLiteral("Hinzuf\u00FCgen"));
    add->setAccessibleName(add->text());
    connect(add, &QPushButton::clicked, this, &LabelGroupTab::addLabel);
    auto* remove = new QPushButton(QStringLiteral("L\u00F6schen"));
    remove->setAccessibleName(remove->text());
    connect(remove, &QPushButton::clicked, this, &LabelGroupTab::removeSelected);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(grid_);
    column->addLayout(buttons);
}

// The new row goes at the end, so rows keep the order in which they were added or loaded.
void LabelGroupTab::appendRow(const QString& file, const QString& count) {
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    grid_->setItem(row, kFileColumn, new QTableWidgetItem(file));
    grid_->setItem(row, kCountColumn, new QTableWidgetItem(count));
}

void LabelGroupTab::setLines(const std::vector<std::string>& lines) {
    // Emptying the grid first keeps a second call from adding to the rows of the first.
    grid_->setRowCount(0);
    for (const std::string& line : lines) {
        const document::LabelGroupRow row = document::splitGroupLine(line);
        appendRow(fromCp1252(row.file), fromCp1252(row.count));
    }
}

std::vector<std::string> LabelGroupTab::lines() const {
    std::vector<std::string> lines;
    for (int row = 0; row < grid_->rowCount(); ++row)
        lines.push_back(document::joinGroupLine({toCp1252(cellText(*grid_, row, kFileColumn)),
                                                 toCp1252(cellText(*grid_, row, kCountColumn))}));
    return lines;
}

void LabelGroupTab::addLabel() {
    QFileDialog dialog(this, QStringLiteral("Etikett hinzuf\u00FCgen"),
                       QString::fromStdString(startDirectory_.string()),
                       QStringLiteral("Etiketten (*.ETK *.etk);;Alle Dateien (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A cancelled dialog, or one with no file chosen, leaves the grid as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The dialog's full path is stored, and the count starts at 1 for the user to change.
    appendRow(dialog.selectedFiles().front(), QStringLiteral("1"));
}

void LabelGroupTab::removeSelected() {
    const QList<QTableWidgetItem*> selected = grid_->selectedItems();
    if (selected.isEmpty()) return;
    // With row selection every selected item lies in the same row, so the first item's row is the
    // one to drop.
    grid_->removeRow(selected.front()->row());
}

}  // namespace labrix::ui
