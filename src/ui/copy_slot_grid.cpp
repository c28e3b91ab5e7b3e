/*
 * Shows a link array's copy slots in a three-column table and writes the edited cells back.
 * showSlots fills one row per slot, starting at slot 1, so row r holds links[r + 1]. takeSlots
 * walks the rows in the same order: it takes the name column, then the two number columns through
 * readCell, and stops at the first number cell that fails. The first column is edited through
 * ObjectNameDelegate with the names given to the constructor, and the other columns use the
 * default editors.
 */
#include "ui/copy_slot_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include "document/object_names.h"
#include "ui/texts.h"
#include "ui/whole_number_entry.h"

namespace labrix::ui {

namespace {

// Column indices used by setItem, item and the delegate; they must match the order of the header
// labels set in the constructor.
enum Column { kSource = 0, kFrom = 1, kCount = 2 };

// Edits the first column with an editable list of the object names, opened on the cell's name
// (the first name when the cell holds none of them).
class ObjectNameDelegate final : public QStyledItemDelegate {
public:
    // The names are moved into the delegate once, so every editor lists the names as they were
    // when the grid was built.
    ObjectNameDelegate(QStringList names, QObject* parent)
        : QStyledItemDelegate(parent), names_(std::move(names)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        // Editable so a name outside the list can be typed; setModelData stores currentText, which
        // holds such a typed name.
        combo->setEditable(true);
        combo->addItems(names_);
        combo->setAccessibleName(QStringLiteral("Daten aus:"));
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
        // indexOf gives -1 for text not in the list, and max turns that into 0: a cell holding
        // "X", when "X" is not a name, opens on the first name.
        combo->setCurrentIndex(
            static_cast<int>(std::max<qsizetype>(0, names_.indexOf(index.data().toString()))));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The text is stored, not the list index, so a typed name reaches the cell unchanged.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList names_;
};

// Reads the cell's whole number into value (see readWholeNumber); a cell without one is made
// current when the user was told.
bool readCell(QTableWidget& grid, int row, int column, std::int32_t& value,
              base::MessagePort* messages) {
    const QTableWidgetItem* cell = grid.item(row, column);
    // A cell that never got an item reads as an empty string.
    if (readWholeNumber(cell ? cell->text() : QString(), value, messages)) return true;
    // Only on failure: the failing cell becomes current and the grid takes the focus, so the user
    // lands on the wrong value.
    grid.setCurrentCell(row, column);
    grid.setFocus();
    return false;
}

}  // namespace

CopySlotGrid::CopySlotGrid(const QStringList& objectNames, QWidget* parent)
    : QTableWidget(document::kCopyGridSlots, 3, parent) {
    setAccessibleName(QStringLiteral("Kopieren"));
    setHorizontalHeaderLabels(
        {QStringLiteral("Daten aus:"), QStringLiteral("Von"), QStringLiteral("Anzahl")});
    setColumnWidth(kSource, 100);
    setColumnWidth(kFrom, 50);
    setColumnWidth(kCount, 50);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tall enough for the header and six rows; the always-on scroll bar reaches the remaining
    // rows.
    setMinimumHeight(horizontalHeader()->sizeHint().height() +
                     6 * verticalHeader()->defaultSectionSize());
    // The delegate is parented to the grid, so the grid deletes it.
    setItemDelegateForColumn(kSource, new ObjectNameDelegate(objectNames, this));
    // Any trigger starts editing, including a single click or typing into the current cell.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void CopySlotGrid::showSlots(const document::VERKNUEPFUNG (&links)[document::kLinkSlots]) {
    for (int row = 0; row < document::kCopyGridSlots; ++row) {
        const document::VERKNUEPFUNG& slot = links[row + 1];
        // setItem replaces the row's earlier item; the table deletes the one it replaces.
        setItem(row, kSource, new QTableWidgetItem(fromCp1252(document::slotName(slot))));
        setItem(row, kFrom, new QTableWidgetItem(QString::number(slot.Von)));
        setItem(row, kCount, new QTableWidgetItem(QString::number(slot.Anzahl)));
    }
}

bool CopySlotGrid::takeSlots(document::VERKNUEPFUNG (&links)[document::kLinkSlots],
                             base::MessagePort* messages) {
    for (int row = 0; row < document::kCopyGridSlots; ++row) {
        document::VERKNUEPFUNG& slot = links[row + 1];
        const QTableWidgetItem* source = item(row, kSource);
        // The name is written before the numbers are read, so a row whose number fails keeps its
        // new name, and the rows before it stay written.
        document::takeSlotName(slot, toCp1252(source ? source->text() : QString()));
        // The || short-circuits: when Von fails, that row's Anzahl is not read at all.
        if (!readCell(*this, row, kFrom, slot.Von, messages) ||
            !readCell(*this, row, kCount, slot.Anzahl, messages))
            return false;
    }
    return true;
}

}  // namespace labrix::ui
