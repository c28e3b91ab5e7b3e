// The character width a text is fitted with, found from one measurement and its neighbours,
// against the plain search by halving on the Qt canvas the printer and the windows measure
// with: every text line of the example and fixture labels, at the window's and the printer's
// resolution, over a range of block widths and starting widths.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/message_port.h"
#include "document/label_file.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/object_font.h"
#include "render/text_fitting.h"
#include "render/text_lines.h"
#include "render/units.h"
#include "support/fixed_clock.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;

// Answers every message with Ok and shows nothing, so a label that raises a message while loading
// cannot stop the test waiting for a reply.
class QuietMessages final : public base::MessagePort {
public:
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override {
        return base::Answer::Ok;
    }
};

// The search the fit replaces: halving below the start, doubling then halving above it.
std::int32_t halvingSearch(render::Canvas& canvas, render::LogFont font, std::string_view line,
                           std::int32_t blockWidth) {
    // The upward search is capped at 16 times the absolute font height, with the height taken as
    // at least 1, so a height of 0 still allows widths up to 16.
    const std::int32_t start = font.width;
    const std::int32_t widest = std::max(1, std::abs(font.height)) * 16;
    // Writes each tried width into this copy of the font and selects it before measuring, because
    // textExtent measures with the selected font; the caller's font is left unchanged.
    const auto width = [&](std::int32_t w) {
        font.width = w;
        canvas.selectFont(font);
        return canvas.textExtent(line).cx;
    };
    // Binary search for the largest value in [low, high] that fits, returning low when nothing
    // above it does; rounding the middle up keeps the loop moving, e.g. low 4 and high 5 test 5
    // rather than 4 again.
    const auto last = [](std::int32_t low, std::int32_t high, auto fits) {
        while (low < high) {
            const std::int32_t middle = low + (high - low + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    };
    // Too wide at the start: look below it for the widest width that is strictly narrower than the
    // block, and keep the start when even width 1 is not narrower or the start is already 1 or
    // less.
    if (width(start) > blockWidth) {
        const auto below = [&](std::int32_t w) { return width(w) < blockWidth; };
        if (start <= 1 || !below(1)) return start;
        return last(1, start - 1, below);
    }
    // Fits at the start: step up by 1, 2, 4, 8 and so on, e.g. start 10 that fits at 11, 13 and 17
    // but not at 25 ends with last(17, 24).
    const auto within = [&](std::int32_t w) { return width(w) <= blockWidth; };
    std::int32_t low = start;
    std::int32_t step = 1;
    while (low < widest && within(std::min(widest, low + step))) {
        low = std::min(widest, low + step);
        step *= 2;
    }
    // Reaching the cap returns it without measuring anything wider.
    if (low >= widest) return widest;
    return last(low, std::min(widest, low + step) - 1, within);
}

// Collects the text objects of every .etk file in the examples folder two levels above
// LABRIX_FIXTURES and in its labels folder; a label that fails to load is reported and its
// document is still scanned.
std::vector<document::TextObject> textsOfTheTestLabels() {
    const fs::path fixtures(std::getenv("LABRIX_FIXTURES"));
    QuietMessages messages;
    const testing::FixedClock clock(base::LocalDateTime{2026, 12, 14, 8, 0, 0});
    const document::LabelLoadContext context{messages, clock, nullptr, {}, {}};
    std::vector<document::TextObject> texts;
    for (const fs::path& folder :
         {fixtures.parent_path().parent_path() / "examples", fixtures / "labels"})
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".etk") continue;
            document::LabelDocument label;
            if (!document::loadLabel(label, entry.path(), context))
                ADD_FAILURE() << "cannot load " << entry.path();
            // Walks the drawing order and skips references whose object the document does not
            // hold.
            for (const document::ObjectRef& ref : label.order)
                if (ref.kind == document::ObjectKind::Text && label.contains(ref))
                    texts.push_back(label.text(ref.index));
        }
    return texts;
}

TEST(TextFit, FindsTheWidthTheHalvingSearchFindsOnEveryLineOfTheTestLabels) {
    ensureGuiApplication();
    const std::vector<document::TextObject> texts = textsOfTheTestLabels();
    // Requires enough texts, so an empty or wrongly set fixture folder cannot pass with nothing
    // compared.
    ASSERT_GE(texts.size(), 10u);
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    std::size_t compared = 0;
    std::ostringstream differences;
    for (const int pixelsPerInch : {120, 600}) {
        QtCanvas canvas(painter, pixelsPerInch, pixelsPerInch);
        for (const document::TextObject& text : texts) {
            const render::LogFont font = render::textObjectFont(text, pixelsPerInch);
            const std::int32_t height = std::max(1, std::abs(font.height));
            // The block is at least one pixel, so a zero layout width still gives a positive
            // block.
            const std::int32_t block =
                std::max(1, render::mmToWholePixels(text.layout.TextBreite, pixelsPerInch));
            for (const std::string_view line : render::textLines(text.strings.Text))
                for (const double blockScale : {0.1, 0.5, 0.9, 1.0, 1.1, 2.0, 5.0})
                    for (const std::int32_t start :
                         {1, height / 3, height / 2, height, 3 * height, 20 * height}) {
                        render::LogFont started = font;
                        started.width = start;
                        // Truncates toward zero, so a scale of 0.1 on a block of 5 pixels gives a
                        // block width of 0.
                        const auto blockWidth = static_cast<std::int32_t>(block * blockScale);
                        const std::int32_t expected =
                            halvingSearch(canvas, started, line, blockWidth);
                        const std::int32_t fitted =
                            render::fittedCharacterWidth(canvas, started, line, blockWidth);
                        ++compared;
                        // Collects every mismatch with its line, resolution, block and start, so
                        // one failure lists them all.
                        if (fitted != expected)
                            differences << "\"" << line << "\" " << pixelsPerInch << " dpi, block "
                                        << blockWidth << ", start " << start << ": " << fitted
                                        << " for " << expected << "\n";
                    }
        }
    }
    // Confirms that the nested loops actually ran across many combinations.
    EXPECT_GT(compared, 1000u);
    EXPECT_EQ(differences.str(), "");
}

}  // namespace
}  // namespace labrix::platform
