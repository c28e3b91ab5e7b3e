#include "render/export_area.h"

#include <algorithm>

#include "render/object_rect.h"
#include "render/units.h"

namespace labrix::render {

using document::ObjectKind;

namespace {

bool IsPrinted(const document::LabelDocument& document, document::ObjectRef ref) {
    switch (ref.kind) {
    case ObjectKind::Text: return document.text(ref.index).layout.NichtDrucken == 0;
    case ObjectKind::Barcode: return document.barcode(ref.index).layout.NichtDrucken == 0;
    case ObjectKind::Graphic:
    case ObjectKind::Shape:
    case ObjectKind::Frame: break;
    }
    return true;
}

ExportArea AreaOf(const document::LabelDocument& document,
                  const std::vector<document::ObjectRef>& refs, bool printedOnly) {
    ExportArea exported;
    bool first = true;
    for (const document::ObjectRef ref : refs) {
        if (!document.contains(ref) || (printedOnly && !IsPrinted(document, ref))) continue;
        exported.objects.push_back(ref);
        const Rect rect = ObjectRect(document, ref).normalized();
        if (first) {
            exported.area = rect;
            first = false;
            continue;
        }
        exported.area = {std::min(exported.area.left, rect.left),
                         std::min(exported.area.top, rect.top),
                         std::max(exported.area.right, rect.right),
                         std::max(exported.area.bottom, rect.bottom)};
    }
    return exported;
}

// The export's document state, given back on every exit.
class ExportState {
public:
    explicit ExportState(document::LabelDocument& document)
        : document_(document), printing_(document.printing), originX_(document.originX),
          originY_(document.originY), printTurn_(document.printTurn),
          pixelsPerInch_(document.pixelsPerInch) {}
    ~ExportState() {
        document_.printing = printing_;
        document_.originX = originX_;
        document_.originY = originY_;
        document_.printTurn = printTurn_;
        document_.pixelsPerInch = pixelsPerInch_;
    }
    ExportState(const ExportState&) = delete;
    ExportState& operator=(const ExportState&) = delete;

private:
    document::LabelDocument& document_;
    bool printing_;
    double originX_;
    double originY_;
    std::int32_t printTurn_;
    std::int32_t pixelsPerInch_;
};

}  // namespace

ExportArea AllObjectsArea(const document::LabelDocument& document) {
    return AreaOf(document, document.order, true);
}

ExportArea SelectionArea(const document::LabelDocument& document) {
    return AreaOf(document, document.selection, false);
}

ExportArea SelectionArea(const document::LabelDocument& document, const Rect& selectionFrame) {
    ExportArea exported = SelectionArea(document);
    exported.area = selectionFrame.normalized();
    return exported;
}

Size HundredthsOfMm(Size pixels, std::int32_t pixelsPerInch) {
    return {TruncateToInt32(PixelsToMm(pixels.cx, pixelsPerInch) * 100.0L),
            TruncateToInt32(PixelsToMm(pixels.cy, pixelsPerInch) * 100.0L)};
}

void RenderToMetafile(document::LabelDocument& document, const ExportArea& exported,
                      std::int32_t printerPixelsPerInch, DrawTarget& target) {
    const ExportState restore(document);
    document.printing = true;
    document.originX = -PixelsToMm(exported.area.left, document.pixelsPerInch);
    document.originY = -PixelsToMm(exported.area.top, document.pixelsPerInch);
    // The print turn that cancels the label turn: the objects stand as the designer shows them.
    document.printTurn = document.sheetFormat.Ausrichtung;
    document.pixelsPerInch = printerPixelsPerInch;
    for (const document::ObjectRef ref : exported.objects)
        DrawObject(document, ref, {}, target);
}

}  // namespace labrix::render
