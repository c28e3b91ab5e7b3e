#include "document/object_operations.h"

#include <algorithm>
#include <utility>

#include "document/settings_transfer.h"
#include "document/text_lines.h"
#include "document/templates.h"

namespace labrix::document {

namespace {

constexpr std::string_view kKindFull = "Die maximale Anzahl an Objekten dieser Art ist erreicht!";
constexpr std::string_view kLabelFull =
    "Die maximale Anzahl von 200 Objekten auf einem Etikett ist erreicht!";

// Every kind but format frames: new objects take the settings last used for their kind, but
// never the content or the identity of the object those settings came from.
void prepareTemplate(ObjectTemplates& templates, ObjectKind kind, double x, double y,
                     std::string_view initialText) {
    switch (kind) {
    case ObjectKind::Text: {
        TextObject& text = templates.text;
        text.strings.Bezeichnung.clear();
        text.strings.GlobalName.clear();
        text.strings.Datenfeld.clear();
        text.strings.Text = initialText;
        text.strings.FormatString = kFormatStringDefault;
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
    case ObjectKind::Shape: templates.shape = newShape(x, y); return;
    case ObjectKind::Frame: return;
    }
}

LoadedRecords blankRecords(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text: return TextObject{};
    case ObjectKind::Barcode: return BarcodeObject{};
    case ObjectKind::Graphic: return GraphicObject{};
    case ObjectKind::Shape:
    case ObjectKind::Frame: break;
    }
    return OBJEKTZEICHEN{};
}

// Puts the records in the kind's table and the object at the end of the drawing order.
ObjectRef place(LabelDocument& document, ObjectKind kind, LoadedRecords records) {
    const ObjectRef ref{.kind = kind, .index = document.appendLoadedObject(kind, std::move(records))};
    document.order.push_back(ref);
    return ref;
}

void unplace(LabelDocument& document, ObjectRef ref) {
    document.order.erase(std::find(document.order.begin(), document.order.end(), ref));
    document.eraseFromTable(ref);
}

}  // namespace

std::int32_t addObject(LabelDocument& document, const EditingPorts& ports, ObjectKind kind,
                       double x, double y, std::string_view initialText) {
    if (!document.hasRoomFor(kind)) {
        const bool kindFull = document.objectCount(kind) >= LabelDocument::capacityOf(kind);
        ports.messages.show(base::MessageKind::Warning, kindFull ? kKindFull : kLabelFull,
                            base::Buttons::Ok);
        return 0;
    }
    if (kind == ObjectKind::Frame) {
        const ObjectRef frame = place(document, kind, newFormatFrame(x, y));
        document.creationMode = 0;
        ports.hooks.objectCreated(frame);
        return frame.index;
    }
    prepareTemplate(document.templates, kind, x, y, initialText);
    const ObjectRef ref = place(document, kind, blankRecords(kind));
    bool accepted = false;
    try {
        accepted = applySettingsDialog(document, ports.dialogs, ref);
    } catch (...) {
        unplace(document, ref);
        throw;
    }
    if (!accepted) {
        unplace(document, ref);
        return 0;
    }
    ports.hooks.settingsApplied(ref);
    ports.hooks.objectCreated(ref);
    return ref.index;
}

}  // namespace labrix::document
