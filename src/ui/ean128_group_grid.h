#pragma once

#include <QTableWidget>

#include "base/message_port.h"
#include "objects/ean128_group_pairs.h"

namespace labrix::ui {

class GroupCellDelegate;

// The grid of the UCC/EAN-128 group dialog: for each of the five pairs a group row ("Gruppe n",
// chosen from the group list, yellow with blue text) above a content row ("Inhalt n", typed; the
// group's length cut and check digit kept as each key is typed).
class GroupGrid final : public QTableWidget {
    Q_OBJECT

public:
    GroupGrid(bool typesCheckDigit, base::MessagePort& messages, QWidget* parent = nullptr);

    void showPairs(const objects::GroupPairs& pairs);
    // What the cells hold, an open cell editor's text included.
    objects::GroupPairs pairs();
    // Makes the content cell of the pair (1 to 5) current.
    void goToContentOf(int pairNumber);

    using QTableWidget::edit;

    static int groupRow(int pair) { return 2 * pair; }
    static int contentRow(int pair) { return 2 * pair + 1; }

protected:
    // A content cell opens for typing only under a group of the group table (else the user is
    // told why not).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void finishEditing();

    base::MessagePort& messages_;
    GroupCellDelegate* cells_;
};

}  // namespace labrix::ui
