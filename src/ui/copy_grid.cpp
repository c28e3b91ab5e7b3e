/*
 * Shows copy slots of a link array as table rows of object name, first character and length, with
 * a delegate that lets the name be picked from the label's object names or typed. load and store
 * map row r to link slot r + 1, so slot 0 is never read or written here. The constructor loads
 * zeroed slots so every cell holds an item before store reads it.
 */
#include "ui/copy_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include "document/object_names.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

enum Column { kName = 0, kVon = 1, kAnzahl = 2 };

// The name cells are chosen from the object names, or typed; the cell's own name is preselected,
// the first name when the cell names none of them.
class ObjectNameDelegate final : public QStyledItemDelegate {
public:
    ObjectNameDelegate(QStringList names, QObject* parent)
        : QStyledItemDelegate(parent), names_(std::move(names)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* list = new QComboBox(parent);
        list->setEditable(true);
        list->addItems(names_);
        list->setAccessibleName(QStringLiteral("Daten aus:"));
        return list;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* list = static_cast<QComboBox*>(editor);
        // findText gives -1 for a name not in the list, and max turns that into the first item, so
        // an unlisted name opens with the first name selected.
        list->setCurrentIndex(std::max(0, list->findText(index.data().toString())));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // currentText also carries a name typed into the editable list.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList names_;
};

QTableWidgetItem* numberItem(std::int32_t value) {
    auto* item = new QTableWidgetItem;
    // An int under EditRole keeps the cell numeric, so store's toInt reads the number back.
    item->setData(Qt::EditRole, value);
    return item;
}

}  // namespace

CopyGrid::CopyGrid(const QStringList& objectNames, QWidget* parent)
    : QTableWidget(document::kCopyGridSlots, 3, parent) {
    setAccessibleName(QStringLiteral("Kopiertabelle"));
    setHorizontalHeaderLabels(
        {QStringLiteral("Daten aus:"), QStringLiteral("Von"), QStringLiteral("Anzahl")});
    setColumnWidth(kName, 100);
    setColumnWidth(kVon, 50);
    setColumnWidth(kAnzahl, 50);
    horizontalHeader()->setStretchLastSection(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegateForColumn(kName, new ObjectNameDelegate(objectNames, this));
    // Sized kLinkSlots because load reads slot row + 1.
    const document::VERKNUEPFUNG empty[document::kLinkSlots] = {};
    load(empty);
}

void CopyGrid::load(const document::VERKNUEPFUNG* links) {
    for (int row = 0; row < document::kCopyGridSlots; ++row) {
        // Row 0 is slot 1.
        const document::VERKNUEPFUNG& slot = links[row + 1];
        setItem(row, kName, new QTableWidgetItem(fromCp1252(document::slotName(slot))));
        setItem(row, kVon, numberItem(slot.Von));
        setItem(row, kAnzahl, numberItem(slot.Anzahl));
    }
}

void CopyGrid::store(document::VERKNUEPFUNG* links) const {
    for (int row = 0; row < document::kCopyGridSlots; ++row) {
        document::VERKNUEPFUNG& slot = links[row + 1];
        // takeSlotName decides from the name whether the slot's object changes.
        document::takeSlotName(slot, toCp1252(item(row, kName)->text()));
        // toInt gives 0 for a cell that holds no number.
        slot.Von = item(row, kVon)->data(Qt::EditRole).toInt();
        slot.Anzahl = item(row, kAnzahl)->data(Qt::EditRole).toInt();
    }
}

}  // namespace labrix::ui
