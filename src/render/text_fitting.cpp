#include "render/text_fitting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace labrix::render {

namespace {

class LineWidth {
public:
    LineWidth(Canvas& canvas, LogFont font, std::string_view line)
        : canvas_(canvas), font_(std::move(font)), line_(line) {}

    std::int32_t at(std::int32_t characterWidth) {
        if (measured_ && font_.width == characterWidth) return extent_;
        font_.width = characterWidth;
        canvas_.selectFont(font_);
        extent_ = canvas_.textExtent(line_).cx;
        measured_ = true;
        return extent_;
    }

private:
    Canvas& canvas_;
    LogFont font_;
    std::string_view line_;
    bool measured_ = false;
    std::int32_t extent_ = 0;  // of the line in font_, once measured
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

// The largest width in [low, high] for which fits holds, given that it holds on a prefix of the
// range; nothing when it does not hold even at low. Searched outward from guess in growing
// steps, so a close guess costs two or three measurements.
template <typename Fits>
std::optional<std::int32_t> lastFittingFrom(std::int32_t low, std::int32_t high, std::int32_t guess,
                                            Fits fits) {
    guess = std::clamp(guess, low, high);
    std::int64_t step = 1;
    if (fits(guess)) {
        std::int32_t good = guess;
        while (good < high) {
            const auto probe = static_cast<std::int32_t>(std::min<std::int64_t>(high, good + step));
            if (!fits(probe)) return lastFitting(good, probe - 1, fits);
            good = probe;
            step *= 2;
        }
        return good;
    }
    std::int32_t bad = guess;
    while (bad > low) {
        const auto probe = static_cast<std::int32_t>(std::max<std::int64_t>(low, bad - step));
        if (fits(probe)) return lastFitting(probe, bad - 1, fits);
        bad = probe;
        step *= 2;
    }
    return std::nullopt;
}

// The width at which the line would be blockWidth wide if it grew in proportion to it.
std::int32_t proportionalWidth(std::int32_t width, std::int32_t extent, std::int32_t blockWidth,
                               std::int32_t widest) {
    if (extent <= 0 || width <= 0) return width;
    const long double scaled = static_cast<long double>(width) * blockWidth / extent;
    return static_cast<std::int32_t>(std::clamp<long double>(std::floor(scaled), 1, widest));
}

}  // namespace

std::int32_t fittedCharacterWidth(Canvas& canvas, LogFont font, std::string_view line,
                                  std::int32_t blockWidth) {
    const std::int32_t start = font.width;
    // No font grows without bound on a real device; this keeps a damaged block width from
    // searching forever.
    const std::int32_t widest = std::max(1, std::abs(font.height)) * 16;
    LineWidth width(canvas, std::move(font), line);
    const std::int32_t startExtent = width.at(start);
    const std::int32_t guess = proportionalWidth(start, startExtent, blockWidth, widest);
    if (startExtent > blockWidth) {
        if (start <= 1) return start;
        const auto below = [&](std::int32_t w) { return width.at(w) < blockWidth; };
        return lastFittingFrom(1, start - 1, guess, below).value_or(start);
    }
    if (start >= widest) return widest;
    const auto within = [&](std::int32_t w) { return width.at(w) <= blockWidth; };
    return lastFittingFrom(start, widest, guess, within).value_or(start);
}

}  // namespace labrix::render
