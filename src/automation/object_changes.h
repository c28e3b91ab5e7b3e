#pragma once

// The changes a client makes to one object of a label window: each is one undoable edit that
// the window repaints, as the settings dialogs' changes are.

#include <QString>
#include <QVariantMap>

#include "document/object_kind.h"
#include "document/records.h"

namespace labrix::ui {
class LabelWindow;
}

namespace labrix::automation {

// Object number (1..count of the kind) of the window's label; throws AutomationFailure outside.
document::ObjectRef objectRef(ui::LabelWindow& window, document::ObjectKind kind,
                              std::int32_t number);

// The text's new content; with fitInBox the text keeps its box and its character height
// follows, else it takes the size measured against the printer.
void changeText(ui::LabelWindow& window, std::int32_t number, const QString& text, bool fitInBox);
// The barcode's new content, checked for its symbology (addCheckDigit: computed), then measured
// against the printer.
void changeBarcode(ui::LabelWindow& window, std::int32_t number, const QString& text,
                   bool addCheckDigit);
// The graphic's new picture file, at the picture's own size or, with keepSize, at the old one.
void changeGraphic(ui::LabelWindow& window, std::int32_t number, const QString& fileName,
                   bool keepSize);

// The object's record as a client reads it, and a client's changed copy written back.
QVariantMap objectRecord(ui::LabelWindow& window, document::ObjectKind kind, std::int32_t number);
void setObjectRecord(ui::LabelWindow& window, document::ObjectKind kind, std::int32_t number,
                     const QVariantMap& fields);

}  // namespace labrix::automation
