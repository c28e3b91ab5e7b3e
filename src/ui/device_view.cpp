#include "ui/device_view.h"

#include "render/units.h"

namespace labrix::ui {

DeviceView deviceView(const render::WindowView& view, std::int32_t factor) {
    const std::int32_t windowResolution = render::restingPixelsPerInch(view.zoomPercent);
    DeviceView device{view, windowResolution * factor};
    if (factor == 1) return device;
    device.view.zoomPercent = view.zoomPercent * factor;
    device.view.scrollX = view.scrollX * factor;
    device.view.scrollY = view.scrollY * factor;
    // 300 mm before the origin is not exactly factor times as many pixels at the higher
    // resolution: the ruler offset takes up the difference.
    const std::int32_t shift = render::mmToWholePixels(300.0, device.pixelsPerInch) -
                               factor * render::mmToWholePixels(300.0, windowResolution);
    device.view.rulerLeft = view.rulerLeft * factor + shift;
    device.view.rulerTop = view.rulerTop * factor + shift;
    return device;
}

}  // namespace labrix::ui
