#include "render/drawing_positions.h"
#include "render/kind_drawing.h"
#include "render/metafile_player.h"
#include "render/object_rect.h"
#include "render/picture_cache.h"
#include "render/printout_turn.h"

namespace labrix::render {

// A bitmap is stretched into the object's frame by the canvas and ANDed with the page, so
// white parts of it leave what is below unchanged. A metafile draws its own figures into the
// frame, turned the same way.
void drawGraphicObject(const document::LabelDocument& document, std::int32_t index,
                       DrawTarget& target) {
    const document::GraphicObject& graphic = document.graphic(index);
    if (graphic.picture.empty()) return;
    std::int32_t turn = quarterTurnsOf(graphic.layout.Drehrichtung);
    const Rect rect = placedRect(
        document, target,
        objectRect(document, document::ObjectRef{document::ObjectKind::Graphic, {}, index},
                   target.placement.pixelsPerInch),
        turn);
    if (rect.width() <= 0 || rect.height() <= 0) return;
    if (graphic.picture.format == document::Picture::Format::Emf ||
        graphic.picture.format == document::Picture::Format::Wmf) {
        drawMetafile(target.canvas, graphic.picture, rect, turn);
        return;
    }
    const std::shared_ptr<const RasterImage> image =
        cachedTurnedPictureImage(graphic.picture, turn);
    if (image) target.canvas.stretchImageAnd(rect, *image);
}

}  // namespace labrix::render
