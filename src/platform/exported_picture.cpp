/*
 * Draws the exported objects through renderToMetafile onto the canvas that encodeImage supplies,
 * sizing the picture by whether the format is vector or raster.
 */
#include "platform/exported_picture.h"

#include <cmath>

namespace labrix::platform {

std::optional<QByteArray> exportedPicture(ImageFileFormat format, document::LabelDocument& document,
                                          const render::ExportArea& exported,
                                          render::WindowView& view, base::MessagePort& messages,
                                          std::int32_t printerPixelsPerInch) {
    const render::Size area{exported.area.width(), exported.area.height()};
    // No objects or a zero-sized area yields nothing rather than an empty picture.
    if (exported.objects.empty() || area.cx <= 0 || area.cy <= 0) return std::nullopt;
    const auto draw = [&](render::Canvas& canvas) {
        render::DrawTarget target{canvas, view, messages};
        render::renderToMetafile(document, exported, printerPixelsPerInch, target);
    };
    // Raster formats keep the area's window pixel size and resolution; the printer resolution is
    // passed on for drawing.
    if (!isVectorFormat(format))
        return encodeImage(format, area, exported.pixelsPerInch, draw, printerPixelsPerInch);
    // A vector picture is drawn at printer resolution: a 200 by 100 area at 96 pixels per inch
    // with a 600 dpi printer gives a scale of 6.25 and a 1250 by 625 page.
    const double scale = static_cast<double>(printerPixelsPerInch) / exported.pixelsPerInch;
    const render::Size page{static_cast<int>(std::lround(area.cx * scale)),
                            static_cast<int>(std::lround(area.cy * scale))};
    return encodeImage(format, page, printerPixelsPerInch, draw);
}

}  // namespace labrix::platform
