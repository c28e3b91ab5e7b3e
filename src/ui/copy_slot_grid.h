#pragma once

#include <QStringList>
#include <QTableWidget>

#include "base/message_port.h"
#include "document/records.h"

namespace labrix::ui {

// The copy grid of a text's or barcode's source "Kopieren": one row per copy slot 1 to 10 with
// the object it copies from ("Daten aus:", chosen from the label's object names), the first
// character ("Von") and the number of characters ("Anzahl").
class CopySlotGrid final : public QTableWidget {
    Q_OBJECT

public:
    CopySlotGrid(const QStringList& objectNames, QWidget* parent = nullptr);

    void showSlots(const document::VERKNUEPFUNG (&links)[document::kLinkSlots]);
    // Writes rows 1 to 10 into slots 1 to 10: a row naming an object sets the slot's `Art` and
    // `Nummer` (one naming none keeps them), "Von" and "Anzahl" are whole numbers. A cell that
    // holds no whole number keeps the slot's value; with messages it is told there and made
    // current instead, and the result is false with the slots half written.
    bool takeSlots(document::VERKNUEPFUNG (&links)[document::kLinkSlots],
                   base::MessagePort* messages);
};

}  // namespace labrix::ui
