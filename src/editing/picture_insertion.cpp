/*
 * Puts a picture into a graphic object. takePicture writes the pixel size, the drawn size in
 * millimetres and the metafile flag into the graphic's layout, then moves the picture in.
 * pastePicture builds a graphic from the history's template, places it, passes it through
 * takePicture and only then inserts it, so the inserted graphic already carries its size.
 */
#include "editing/picture_insertion.h"

#include <utility>

#include "document/edits.h"
#include "render/units.h"

namespace labrix::editing {

void takePicture(document::GraphicObject& graphic, document::Picture picture,
                 std::int32_t printerPixelsPerInch,
                 std::optional<document::PictureResolution> stated, DrawnSize size) {
    constexpr double kMillimetresPerMetre = 1000.0;
    // A zero or negative dimension counts as one pixel, so the graphic never gets a zero pixel or
    // millimetre size.
    const double width = picture.width > 0 ? picture.width : 1.0;
    const double height = picture.height > 0 ? picture.height : 1.0;
    graphic.layout.PixelBreite = width;
    graphic.layout.PixelHoehe = height;
    // A graphic without a picture has no size of its own to keep.
    if (graphic.picture.empty()) size = DrawnSize::Own;
    if (size == DrawnSize::Own && stated) {
        // Example: 600 pixels at a stated 23622 per metre give 600 / 23622 x 1000, about 25.4 mm.
        graphic.layout.Breite = width / stated->xPerMetre * kMillimetresPerMetre;
        graphic.layout.Hoehe = height / stated->yPerMetre * kMillimetresPerMetre;
    } else if (size == DrawnSize::Own) {
        graphic.layout.Breite = render::printerPixelsToMm(width, printerPixelsPerInch);
        graphic.layout.Hoehe = render::printerPixelsToMm(height, printerPixelsPerInch);
    }
    const bool metafile = picture.format == document::Picture::Format::Emf ||
                          picture.format == document::Picture::Format::Wmf;
    graphic.layout.Metafile = metafile ? 1 : 0;
    graphic.picture = std::move(picture);
}

document::ObjectId pastePicture(document::EditHistory& history, document::Picture picture,
                                double xMm, double yMm, std::int32_t printerPixelsPerInch) {
    if (!history.document().hasRoomFor(document::ObjectKind::Graphic)) return 0;
    document::GraphicObject graphic = history.templates().graphic;
    graphic.strings.Dateiname.clear();
    graphic.layout.XPos = xMm;
    graphic.layout.YPos = yMm;
    // No resolution is stated and the size is Own, so a pasted graphic is sized at one printer dot
    // per pixel.
    takePicture(graphic, std::move(picture), printerPixelsPerInch);
    const std::vector<document::ObjectId> ids =
        document::insertObjects(history, {{document::ObjectKind::Graphic, std::move(graphic)}});
    return ids.empty() ? 0 : ids.front();
}

}  // namespace labrix::editing
