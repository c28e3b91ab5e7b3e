#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "canvas/canvas.h"

namespace labrix::platform {

// A canvas that keeps the drawing of each page instead of drawing it, so that pages can be put
// on paper any number of times in any order: a PDF file has no copy count, so the PDF printer
// draws its copies itself. Settings and measurements go to the target at once, so texts
// measure as they will be drawn.
class PageJournal final : public render::Canvas {
public:
    explicit PageJournal(render::Canvas& target);

    // Ends the page being kept and starts the next one.
    void startPage();
    std::size_t pageCount() const { return pages_.size(); }
    // Draws a kept page on the target, starting from the settings the page started with.
    void drawPage(std::size_t page);

    int pixelsPerInchX() const override { return target_.pixelsPerInchX(); }
    int pixelsPerInchY() const override { return target_.pixelsPerInchY(); }
    render::Mapping mapping() const override { return target_.mapping(); }
    void setMapping(const render::Mapping& mapping) override;
    render::ColorRef textColor() const override { return target_.textColor(); }
    void setTextColor(render::ColorRef color) override;
    render::LogFont font() const override { return target_.font(); }
    void selectFont(const render::LogFont& font) override;
    render::Size textExtent(std::string_view text) override { return target_.textExtent(text); }
    void textOut(render::Point origin, std::string_view text) override;
    void fillRect(const render::Rect& rect, render::ColorRef color) override;
    render::Pen pen() const override { return target_.pen(); }
    void selectPen(const render::Pen& pen) override;
    void moveTo(render::Point point) override;
    void lineTo(render::Point point) override;
    void polyline(std::span<const render::Point> points) override;
    render::Brush brush() const override { return target_.brush(); }
    void selectBrush(const render::Brush& brush) override;
    render::BackgroundMode backgroundMode() const override { return target_.backgroundMode(); }
    void setBackgroundMode(render::BackgroundMode mode) override;
    void rectangle(const render::Rect& rect) override;
    void ellipse(const render::Rect& rect) override;
    void roundRect(const render::Rect& rect, render::Size corner) override;
    void stretchImageAnd(const render::Rect& rect, const render::RasterImage& image) override;
    void fillPath(const render::Path& path, const render::Brush& brush) override;
    void strokePath(const render::Path& path, const render::Stroke& stroke) override;
    void setClip(std::span<const render::Path> paths) override;
    void drawImage(const render::RasterImage& image, const render::Transform& placement) override;

private:
    using Step = std::function<void(render::Canvas&)>;

    // The settings in force when a page starts.
    struct Settings {
        render::Mapping mapping;
        render::ColorRef textColor = 0;
        render::LogFont font;
        render::Pen pen;
        render::Brush brush;
        render::BackgroundMode background = render::BackgroundMode::Opaque;
        render::Point position;
    };
    struct Page {
        Settings start;
        std::vector<Step> steps;
    };

    // A setting goes to the target now and is kept for the copies.
    void set(Step step);
    void keep(Step step) { pages_.back().steps.push_back(std::move(step)); }

    render::Canvas& target_;
    render::Point position_;
    std::vector<Page> pages_;
};

}  // namespace labrix::platform
