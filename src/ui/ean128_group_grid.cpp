/*
 * A one-column table holds each pair in two rows: the group on the even row, its content on the
 * odd row below it. The delegate edits group cells through a combo box of the group list and
 * content cells through a line edit. Before a content cell opens, edit() resolves the group above
 * it and hands it to the delegate. The delegate's line edit runs each typed key through
 * contentAfterKey and may rewrite the text. pairs() first commits any open editor, so the values
 * it reads include unfinished typing.
 */
#include "ui/ean128_group_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "objects/ai_group_list.h"
#include "objects/ean128_group_cells.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Row 2n is pair n's group and row 2n+1 its content, matching groupRow and contentRow.
bool isGroupRow(int row) {
    return row % 2 == 0;
}

bool isDeletingKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
}

}  // namespace

// Group cells are chosen from the group list (Delete or Backspace empties them); content cells
// are typed, each key running the group's check-digit rule.
class GroupCellDelegate final : public QStyledItemDelegate {
public:
    GroupCellDelegate(bool typesCheckDigit, base::MessagePort& messages, QObject* parent)
        : QStyledItemDelegate(parent), typesCheckDigit_(typesCheckDigit), messages_(messages) {}

    // The group of the content cell about to be edited.
    void setContentGroup(const objects::AiGroup& group) { group_ = group; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        if (isGroupRow(index.row())) {
            auto* list = new QComboBox(parent);
            list->setAccessibleName(QStringLiteral("Gruppe"));
            for (const std::string_view text : objects::aiGroupList())
                list->addItem(fromCp1252(text));
            // A chosen group counts at once, not only when the list is left. (The editor
            // factory is const; the delegate's signals are not.)
            auto* self = const_cast<GroupCellDelegate*>(this);
            // activated fires only on a user choice. Committing at once puts the group into the
            // item, which edit() reads when the content cell below is opened next.
            connect(list, &QComboBox::activated, self,
                    [self, list] { emit self->commitData(list); });
            return list;
        }
        auto* line = new QLineEdit(parent);
        line->setAccessibleName(QStringLiteral("Inhalt"));
        auto* self = const_cast<GroupCellDelegate*>(this);
        connect(line, &QLineEdit::textEdited, self, [self, line](const QString& text) {
            const std::string typed = toCp1252(text);
            // A message about the check digit takes the focus for a moment: the cell stays open.
            self->answering_ = true;
            const std::string kept =
                objects::contentAfterKey(typed, self->group_, line->property("deleting").toBool(),
                                         self->typesCheckDigit_, self->messages_);
            self->answering_ = false;
            // setText does not emit textEdited, so writing back the kept text does not run the
            // rule a second time.
            if (kept != typed) line->setText(fromCp1252(kept));
        });
        return line;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(list->findText(index.data().toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* list = qobject_cast<QComboBox*>(editor);
        if (!list) return QStyledItemDelegate::setModelData(editor, model, index);
        // "cleared" is set only by Delete or Backspace in eventFilter and writes an empty group; a
        // list with no current item writes nothing.
        if (list->property("cleared").toBool())
            model->setData(index, QString());
        else if (list->currentIndex() >= 0)
            model->setData(index, list->currentText());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Delete or Backspace on the group list empties the cell and closes the editor at
            // once, and the key goes no further.
            if (auto* list = qobject_cast<QComboBox*>(watched); list && isDeletingKey(key)) {
                list->setProperty("cleared", true);
                emit commitData(list);
                emit closeEditor(list);
                return true;
            }
            if (auto* line = qobject_cast<QLineEdit*>(watched))
                line->setProperty("deleting", isDeletingKey(key));
        }
        if (answering_ && event->type() == QEvent::FocusOut) return false;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    bool typesCheckDigit_;
    base::MessagePort& messages_;
    objects::AiGroup group_;
    bool answering_ = false;
};

GroupGrid::GroupGrid(bool typesCheckDigit, base::MessagePort& messages, QWidget* parent)
    : QTableWidget(2 * objects::kGroupPairCount, 1, parent), messages_(messages) {
    setAccessibleName(QStringLiteral("Gruppen"));
    cells_ = new GroupCellDelegate(typesCheckDigit, messages, this);
    setItemDelegate(cells_);
    QStringList captions;
    for (int pair = 1; pair <= objects::kGroupPairCount; ++pair)
        captions << QStringLiteral("Gruppe %1").arg(pair) << QStringLiteral("Inhalt %1").arg(pair);
    setVerticalHeaderLabels(captions);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing opens as soon as a cell becomes current or a key is typed, so moving through the
    // grid lands directly in the editors.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < rowCount(); ++row) {
        auto* cell = new QTableWidgetItem;
        if (isGroupRow(row)) {
            cell->setBackground(Qt::yellow);
            cell->setForeground(Qt::blue);
        }
        setItem(row, 0, cell);
    }
}

void GroupGrid::showPairs(const objects::GroupPairs& pairs) {
    for (int pair = 0; pair < objects::kGroupPairCount; ++pair) {
        const objects::GroupPair& shown = pairs[static_cast<std::size_t>(pair)];
        item(groupRow(pair), 0)->setText(fromCp1252(shown.group));
        item(contentRow(pair), 0)->setText(fromCp1252(shown.content));
    }
}

objects::GroupPairs GroupGrid::pairs() {
    finishEditing();
    objects::GroupPairs pairs;
    for (int pair = 0; pair < objects::kGroupPairCount; ++pair) {
        pairs[static_cast<std::size_t>(pair)] = {toCp1252(item(groupRow(pair), 0)->text()),
                                                 toCp1252(item(contentRow(pair), 0)->text())};
    }
    return pairs;
}

void GroupGrid::goToContentOf(int pairNumber) {
    setFocus();
    setCurrentCell(contentRow(pairNumber - 1), 0);
}

bool GroupGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The group lookup runs only for triggers this view honours, or for AllEditTriggers as used by
    // programmatic edits.
    const bool opens = (trigger & editTriggers()) != 0 || trigger == AllEditTriggers;
    // A content cell that already has an editor is not looked up again.
    if (opens && index.isValid() && !isGroupRow(index.row()) && indexWidget(index) == nullptr) {
        const std::optional<objects::AiGroup> group =
            objects::groupOfContentCell(toCp1252(item(index.row() - 1, 0)->text()), messages_);
        // groupOfContentCell is given the message port to explain a missing or unknown group;
        // returning false keeps the cell closed.
        if (!group) return false;
        cells_->setContentGroup(*group);
    }
    return QTableWidget::edit(index, trigger, event);
}

void GroupGrid::finishEditing() {
    // Without an open editor the items already hold every value.
    if (state() != EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Committing before closing moves the editor's text into the item; NoHint leaves the
        // current cell where it is.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

}  // namespace labrix::ui
