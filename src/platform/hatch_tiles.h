#pragma once

#include <QBrush>
#include <QColor>

namespace labrix::platform {

// A hatch pattern (Qt::BDiagPattern to Qt::DiagCrossPattern) on an opaque background as a
// texture of the pixels it fills with. The raster engine blends a hatch pixel by pixel and a
// texture by whole runs, so a hatched page fills about three times faster; filled through the
// same painter state at the same brush origin, both give the same pixels.
QBrush opaqueHatchTexture(Qt::BrushStyle style, QColor color, QColor background);

}  // namespace labrix::platform
