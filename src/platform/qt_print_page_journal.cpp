/*
 * Records what is drawn on each page as closures while sending every setting to the target canvas
 * at once, then replays a page on request. Setting calls go through set, which applies the setting
 * to the target and also keeps it; drawing calls go through keep only, so nothing reaches the
 * target until drawPage. Each page begins with a snapshot of the target's settings and of the
 * current point, taken by startPage, and drawPage restores that snapshot before replaying. As a
 * result a page draws the same way whichever page was drawn before it. The constructor starts the
 * first page, so pages_ is never empty and keep can always append to pages_.back().
 */
#include "platform/qt_print_page_journal.h"

#include <string>
#include <utility>

namespace labrix::platform {

PageJournal::PageJournal(render::Canvas& target) : target_(target) { startPage(); }

void PageJournal::startPage() {
    // The snapshot is read from target_, which already holds every setting made on the earlier
    // pages because set applies them at once. The current point comes from position_, since the
    // canvas is never asked for it.
    pages_.push_back({{target_.mapping(), target_.textColor(), target_.font(), target_.pen(),
                       target_.brush(), target_.backgroundMode(), position_},
                      {}});
}

void PageJournal::drawPage(std::size_t page) {
    // pages_.at throws std::out_of_range for a page number from pageCount() on.
    const Settings& start = pages_.at(page).start;
    // The restore calls go straight to target_ and not through set, so drawing a page adds nothing
    // to the journal, even when the same page is drawn many times.
    target_.setMapping(start.mapping);
    target_.setTextColor(start.textColor);
    target_.selectFont(start.font);
    target_.selectPen(start.pen);
    target_.selectBrush(start.brush);
    target_.setBackgroundMode(start.background);
    target_.moveTo(start.position);
    // Steps replay in the order they were kept, so a setting made in the middle of a page affects
    // only the steps after it, as it did when the page was first drawn.
    for (const Step& step : pages_[page].steps) step(target_);
}

void PageJournal::set(Step step) {
    // The setting is applied before it is kept, so the target's getters and textExtent already
    // reflect it when the caller measures its next text.
    step(target_);
    keep(std::move(step));
}

void PageJournal::setMapping(const render::Mapping& mapping) {
    set([mapping](render::Canvas& canvas) { canvas.setMapping(mapping); });
}

void PageJournal::setTextColor(render::ColorRef color) {
    set([color](render::Canvas& canvas) { canvas.setTextColor(color); });
}

void PageJournal::selectFont(const render::LogFont& font) {
    set([font](render::Canvas& canvas) { canvas.selectFont(font); });
}

void PageJournal::selectPen(const render::Pen& pen) {
    set([pen](render::Canvas& canvas) { canvas.selectPen(pen); });
}

void PageJournal::selectBrush(const render::Brush& brush) {
    set([brush](render::Canvas& canvas) { canvas.selectBrush(brush); });
}

void PageJournal::setBackgroundMode(render::BackgroundMode mode) {
    set([mode](render::Canvas& canvas) { canvas.setBackgroundMode(mode); });
}

void PageJournal::moveTo(render::Point point) {
    // Tracked so that the snapshot taken by the next startPage begins from this point.
    position_ = point;
    set([point](render::Canvas& canvas) { canvas.moveTo(point); });
}

void PageJournal::textOut(render::Point origin, std::string_view text) {
    // The text is copied into a std::string because the caller's string_view need not outlive this
    // call, while the replay may come after the whole document has been drawn.
    keep([origin, text = std::string(text)](render::Canvas& canvas) {
        canvas.textOut(origin, text);
    });
}

void PageJournal::fillRect(const render::Rect& rect, render::ColorRef color) {
    keep([rect, color](render::Canvas& canvas) { canvas.fillRect(rect, color); });
}

void PageJournal::lineTo(render::Point point) {
    // lineTo also moves the current point, so position_ follows it just as it does for moveTo.
    position_ = point;
    keep([point](render::Canvas& canvas) { canvas.lineTo(point); });
}

void PageJournal::polyline(std::span<const render::Point> points) {
    // The span is copied into a vector because it only views the caller's points.
    keep([points = std::vector<render::Point>(points.begin(), points.end())](
             render::Canvas& canvas) { canvas.polyline(points); });
}

void PageJournal::rectangle(const render::Rect& rect) {
    keep([rect](render::Canvas& canvas) { canvas.rectangle(rect); });
}

void PageJournal::ellipse(const render::Rect& rect) {
    keep([rect](render::Canvas& canvas) { canvas.ellipse(rect); });
}

void PageJournal::roundRect(const render::Rect& rect, render::Size corner) {
    keep([rect, corner](render::Canvas& canvas) { canvas.roundRect(rect, corner); });
}

void PageJournal::stretchImageAnd(const render::Rect& rect, const render::RasterImage& image) {
    keep([rect, image](render::Canvas& canvas) { canvas.stretchImageAnd(rect, image); });
}

void PageJournal::fillPath(const render::Path& path, const render::Brush& brush) {
    keep([path, brush](render::Canvas& canvas) { canvas.fillPath(path, brush); });
}

void PageJournal::strokePath(const render::Path& path, const render::Stroke& stroke) {
    keep([path, stroke](render::Canvas& canvas) { canvas.strokePath(path, stroke); });
}

void PageJournal::setClip(std::span<const render::Path> paths) {
    // Copied into a vector for the same reason as polyline's points.
    keep([paths = std::vector<render::Path>(paths.begin(), paths.end())](
             render::Canvas& canvas) { canvas.setClip(paths); });
}

void PageJournal::drawImage(const render::RasterImage& image,
                            const render::Transform& placement) {
    keep([image, placement](render::Canvas& canvas) { canvas.drawImage(image, placement); });
}

}  // namespace labrix::platform
