#include "render/text_fitting.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace labrix::render {

namespace {

class LineWidth {
public:
    LineWidth(Canvas& canvas, LogFont font, std::string_view line)
        : canvas_(canvas), font_(std::move(font)), line_(line) {}

    std::int32_t at(std::int32_t characterWidth) {
        font_.width = characterWidth;
        canvas_.selectFont(font_);
        return canvas_.textExtent(line_).cx;
    }

private:
    Canvas& canvas_;
    LogFont font_;
    std::string_view line_;
};

// The largest width in [low, high] for which fits holds, given that it holds at low and that
// it holds on a prefix of the range.
template <typename Fits>
std::int32_t lastFitting(std::int32_t low, std::int32_t high, Fits fits) {
    while (low < high) {
        const std::int32_t middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

}  // namespace

std::int32_t fittedCharacterWidth(Canvas& canvas, LogFont font, std::string_view line,
                                  std::int32_t blockWidth) {
    const std::int32_t start = font.width;
    // No font grows without bound on a real device; this keeps a damaged block width from
    // searching forever.
    const std::int32_t widest = std::max(1, std::abs(font.height)) * 16;
    LineWidth width(canvas, std::move(font), line);
    if (width.at(start) > blockWidth) {
        const auto below = [&](std::int32_t w) { return width.at(w) < blockWidth; };
        if (start <= 1 || !below(1)) return start;
        return lastFitting(1, start - 1, below);
    }
    const auto within = [&](std::int32_t w) { return width.at(w) <= blockWidth; };
    std::int32_t low = start;
    std::int32_t step = 1;
    while (low < widest && within(std::min(widest, low + step))) {
        low = std::min(widest, low + step);
        step *= 2;
    }
    if (low >= widest) return widest;
    return lastFitting(low, std::min(widest, low + step) - 1, within);
}

}  // namespace labrix::render
