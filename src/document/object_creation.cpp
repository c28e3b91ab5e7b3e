/*
 * Creates a label object at a point. addObject first checks room and, when there is none, warns
 * with the limit that was hit and returns 0. A format frame is inserted straight from
 * newFormatFrame without a dialog. Other kinds reset their template in the edit history with
 * prepareTemplate, run the settings dialog on it, and insert the records taken from the template,
 * returning the first id insertObjects gives back.
 */
#include "document/edits.h"

#include <stdexcept>
#include <string>

#include "document/settings_transfer.h"
#include "document/text_lines.h"
#include "document/templates.h"

namespace labrix::document {

namespace {

constexpr std::string_view kKindFull = "Die maximale Anzahl an Objekten dieser Art ist erreicht!";
constexpr std::string_view kLabelFull =
    "Die maximale Anzahl von 200 Objekten auf einem Etikett ist erreicht!";

// Kinds T, B, G and O: new objects take the settings last used for their kind, but never the
// content or the identity of the object those settings came from.
void prepareTemplate(ObjectTemplates& templates, ObjectKind kind, double x, double y,
                     std::string_view initialText) {
    // Only the fields named in each case are reset; every other template setting stays as the last
    // edit left it.
    switch (kind) {
        case ObjectKind::Text: {
            TextObject& text = templates.text;
            text.strings.Bezeichnung.clear();
            text.strings.GlobalName.clear();
            text.strings.Datenfeld.clear();
            text.strings.Text = initialText;
            text.strings.FormatString = kFormatStringDefault;
            // The line count follows the initial text, so a multi-line initialText starts with a
            // matching Zeilen.
            text.layout.Zeilen = lineCount(initialText);
            text.layout.XPos = x;
            text.layout.YPos = y;
            text.layout.Duplizieren = 0;
            return;
        }
        case ObjectKind::Barcode: {
            BarcodeObject& barcode = templates.barcode;
            barcode.strings.Bezeichnung.clear();
            barcode.strings.GlobalName.clear();
            barcode.strings.BarcodeDaten.clear();
            barcode.strings.Datenfeld.clear();
            barcode.strings.Reserve216 = 0;
            barcode.layout.XPos = x;
            barcode.layout.YPos = y;
            return;
        }
        case ObjectKind::Graphic: {
            GraphicObject& graphic = templates.graphic;
            graphic.picture = Picture{};
            graphic.layout.Drehrichtung = 0;
            graphic.layout.Duplizieren = 0;
            graphic.layout.NichtDrucken = 0;
            graphic.layout.XPos = x;
            graphic.layout.YPos = y;
            graphic.strings.Ausrichten.Ausrichten = 0;
            graphic.strings.RahmenNr = 0;
            graphic.strings.RahmenArt = 0;
            return;
        }
        // A shape's template is rebuilt whole by newShape at (x, y).
        case ObjectKind::Shape: templates.shape = newShape(x, y); return;
        case ObjectKind::Frame: return;  // a format frame has no template
    }
}

}  // namespace

ObjectId addObject(EditHistory& history, const EditingPorts& ports, ObjectKind kind, double x, double y,
                   std::string_view initialText) {
    const LabelDocument& document = history.document();
    if (!document.hasRoomFor(kind)) {
        // No room can mean either the kind's own capacity or the label-wide limit; a kind at its
        // capacity gets kKindFull, else the label total was reached and kLabelFull is shown.
        const bool kindFull = document.objectCount(kind) >= LabelDocument::capacityOf(kind);
        ports.messages.show(base::MessageKind::Warning, kindFull ? kKindFull : kLabelFull,
                            base::Buttons::Ok);
        return 0;
    }
    // insertObjects returns the ids of the inserted objects; front() is the only one here.
    if (kind == ObjectKind::Frame) return insertObjects(history, {{kind, newFormatFrame(x, y)}}).front();

    ObjectTemplates& templates = history.templates();
    prepareTemplate(templates, kind, x, y, initialText);
    // The dialog sees the index the object will get, one past the current count: a label with two
    // texts gives index 3.
    const ObjectRef place{.kind = kind, .index = document.objectCount(kind) + 1};
    // A cancelled dialog returns 0 before anything is inserted; the template keeps the values
    // prepared above.
    if (!editTemplate(templates, ports.dialogs, place)) return 0;
    return insertObjects(history, {{kind, templateRecords(templates, kind)}}).front();
}

}  // namespace labrix::document
