#pragma once

#include <cstdint>

#include "render/window_view.h"

namespace labrix::ui {

// A view painted on a screen with several device pixels per window pixel: the label drawn at
// that many times the resolution, so that bars and lines fall on whole device pixels, with the
// page origin exactly where the window pixels put it.
struct DeviceView {
    render::WindowView view;
    std::int32_t pixelsPerInch = 0;
};

DeviceView deviceView(const render::WindowView& view, std::int32_t factor);

}  // namespace labrix::ui
