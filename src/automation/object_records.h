#pragma once

// The three object records of the automation interface as copies that cross the bus: the
// object's fields under the record's field names, and back. Fields the record leaves unfilled
// are neither returned nor taken.

#include <QVariantMap>

#include "document/objects.h"

namespace labrix::automation {

QVariantMap textRecord(const document::TextObject& text);
QVariantMap barcodeRecord(const document::BarcodeObject& barcode);
QVariantMap graphicRecord(const document::GraphicObject& graphic);

// Writes the given fields into the object. Throws AutomationFailure for a name the record does
// not have or a value that does not fit the field's type, leaving the object as it was.
void takeTextRecord(document::TextObject& text, const QVariantMap& fields);
void takeBarcodeRecord(document::BarcodeObject& barcode, const QVariantMap& fields);
void takeGraphicRecord(document::GraphicObject& graphic, const QVariantMap& fields);

}  // namespace labrix::automation
