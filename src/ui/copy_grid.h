#pragma once

#include <QStringList>
#include <QTableWidget>

#include "document/records.h"

namespace labrix::ui {

// The copy grid of the source "Kopieren": one row per copy slot 1 to 10, with the object the
// piece comes from ("Daten aus:", chosen from the label's object names or typed), its first
// character ("Von") and its length ("Anzahl").
class CopyGrid final : public QTableWidget {
    Q_OBJECT

public:
    explicit CopyGrid(const QStringList& objectNames, QWidget* parent = nullptr);

    // links: the link slots 0..11 of a text or barcode.
    void load(const document::VERKNUEPFUNG* links);
    // Writes the rows into link slots 1 to 10: a name of a barcode or text sets the slot's object,
    // any other keeps it; "Von" and "Anzahl" are always taken.
    void store(document::VERKNUEPFUNG* links) const;
};

}  // namespace labrix::ui
