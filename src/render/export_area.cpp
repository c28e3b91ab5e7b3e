/*
 * Chooses the objects for a picture export, computes the rectangle they cover, and draws them onto
 * a caller's target. areaOf filters the references, keeps the survivors in the order they were
 * given, and grows the area as the union of their normalized rectangles. renderToMetafile then
 * draws exactly that object list, shifted so the area's top-left corner lands at the target
 * origin. The area and the object list travel together in ExportArea with the resolution they were
 * measured at.
 */
#include "render/export_area.h"

#include <algorithm>

#include "render/object_rect.h"
#include "render/units.h"

namespace labrix::render {

using document::ObjectKind;

namespace {

// Only texts and barcodes carry the no-print flag. Graphics, shapes and frames always count as
// printed.
bool isPrinted(const document::LabelDocument& document, document::ObjectRef ref) {
    switch (ref.kind) {
    case ObjectKind::Text: return document.text(ref.index).layout.NichtDrucken == 0;
    case ObjectKind::Barcode: return document.barcode(ref.index).layout.NichtDrucken == 0;
    case ObjectKind::Graphic:
    case ObjectKind::Shape:
    case ObjectKind::Frame: break;
    }
    return true;
}

ExportArea areaOf(const document::LabelDocument& document,
                  const std::vector<document::ObjectRef>& refs, bool printedOnly,
                  std::int32_t pixelsPerInch) {
    ExportArea exported;
    exported.pixelsPerInch = pixelsPerInch;
    bool first = true;
    for (const document::ObjectRef ref : refs) {
        // A reference the document no longer contains is skipped, so it neither joins the list nor
        // widens the area.
        if (!document.contains(ref) || (printedOnly && !isPrinted(document, ref))) continue;
        exported.objects.push_back(ref);
        const Rect rect = objectRect(document, ref, pixelsPerInch).normalized();
        // The first kept rectangle seeds the area, so a default-constructed rectangle never pulls
        // the union towards the origin.
        if (first) {
            exported.area = rect;
            first = false;
            continue;
        }
        // For example, rectangles (10,10,50,40) and (30,5,80,20) give (10,5,80,40).
        exported.area = {std::min(exported.area.left, rect.left),
                         std::min(exported.area.top, rect.top),
                         std::max(exported.area.right, rect.right),
                         std::max(exported.area.bottom, rect.bottom)};
    }
    return exported;
}

}  // namespace

ExportArea allObjectsArea(const document::LabelDocument& document, std::int32_t pixelsPerInch) {
    return areaOf(document, document.order, true, pixelsPerInch);
}

ExportArea selectionArea(const document::LabelDocument& document,
                         const std::vector<document::ObjectId>& selection,
                         std::int32_t pixelsPerInch) {
    // Unlike the whole-document export, this path keeps objects marked not to be printed.
    return areaOf(document, document.refsOf(selection), false, pixelsPerInch);
}

ExportArea selectionArea(const document::LabelDocument& document,
                         const std::vector<document::ObjectId>& selection,
                         std::int32_t pixelsPerInch, const Rect& selectionFrame) {
    ExportArea exported = selectionArea(document, selection, pixelsPerInch);
    // Only the area is replaced. The objects are still those found from the selection.
    exported.area = selectionFrame.normalized();
    return exported;
}

Size hundredthsOfMm(Size pixels, std::int32_t pixelsPerInch) {
    // The millimetres from pixelsToMm are multiplied by 100 and then truncated, not rounded, by
    // truncateToInt32.
    return {truncateToInt32(pixelsToMm(pixels.cx, pixelsPerInch) * 100.0L),
            truncateToInt32(pixelsToMm(pixels.cy, pixelsPerInch) * 100.0L)};
}

void renderToMetafile(document::LabelDocument& document, const ExportArea& exported,
                      std::int32_t printerPixelsPerInch, DrawTarget& target) {
    // A copy is used so the caller's target keeps its own placement.
    DrawTarget page = target;
    page.placement = {
        .onPage = true,
        .originX = -pixelsToMm(exported.area.left, exported.pixelsPerInch),
        .originY = -pixelsToMm(exported.area.top, exported.pixelsPerInch),
        // The print turn that cancels the label turn: the objects stand as the designer shows
        // them.
        .printTurn = document.sheetFormat.Ausrichtung,
        .pixelsPerInch = printerPixelsPerInch,
    };
    // Each object is drawn with a default request.
    for (const document::ObjectRef ref : exported.objects) drawObject(document, ref, {}, page);
}

}  // namespace labrix::render
