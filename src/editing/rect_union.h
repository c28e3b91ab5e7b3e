#pragma once

#include <algorithm>
#include <vector>

#include "canvas/geometry.h"

namespace labrix::editing {

// The smallest rectangle holding all of the rectangles; an empty one for none.
inline render::Rect unionOf(const std::vector<render::Rect>& rects) {
    if (rects.empty()) return {};
    render::Rect united = rects.front();
    for (const render::Rect& rect : rects) {
        united = {std::min(united.left, rect.left), std::min(united.top, rect.top),
                  std::max(united.right, rect.right), std::max(united.bottom, rect.bottom)};
    }
    return united;
}

}  // namespace labrix::editing
