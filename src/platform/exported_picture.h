#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

#include "base/message_port.h"
#include "platform/qt_canvas.h"
#include "render/export_area.h"

namespace labrix::platform {

// The designer's picture of exported objects: drawn for the printer at printerPixelsPerInch,
// a vector picture at that resolution, a raster picture scaled to the window's resolution of
// the area. Nothing when the area is empty or the picture cannot be made.
std::optional<QByteArray> exportedPicture(ImageFileFormat format, document::LabelDocument& document,
                                          const render::ExportArea& exported,
                                          render::WindowView& view, base::MessagePort& messages,
                                          std::int32_t printerPixelsPerInch);

}  // namespace labrix::platform
