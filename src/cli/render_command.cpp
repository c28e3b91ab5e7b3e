#include <string>

#include "cli/command.h"
#include "cli/label_loading.h"
#include "cli/option_arguments.h"
#include "cli/stream_messages.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/screen_mapping.h"
#include "render/sheet_painter.h"
#include "render/units.h"

namespace labrix::cli {

namespace {

constexpr int kHighestDpi = 2400;
// White space around the page in the picture, in pixels.
constexpr int kMargin = 10;

}  // namespace

// Paints the whole sheet as the label window does, format frames shown, at a resolution of its
// own, with the page's top-left corner kMargin pixels inside the picture.
int runRender(Arguments arguments) {
    const OptionArguments split = splitOptions(arguments, {"dpi"});
    if (split.words.size() != 2) throw UsageError();
    const std::string& out = split.words[1];
    if (!platform::imageFileFormatOf(out))
        throw CommandFailure("the output must be a .png, .bmp, .jpg, .tif, .svg or .pdf file: " +
                             out);
    const int dpi = split.options.count("dpi")
                        ? wholeNumberArgument(split.options.at("dpi"), 36, kHighestDpi,
                                              "the resolution")
                        : 120;

    session::LoadedLabel label = loadLabelFile(split.words[0]);
    document::LabelDocument& document = label.document;
    render::WindowView view;
    view.zoomPercent = render::zoomPercentFor(dpi);
    view.showFormatFrames = true;
    view.scrollX = view.scrollY = render::initialScrollPosition(dpi);
    // The page origin lands where the first visible pixel plus the ruler offset puts it.
    const int firstVisible = view.scrollX * 10 - render::mmToWholePixels(300.0, dpi);
    view.rulerLeft = view.rulerTop = kMargin + firstVisible;
    const render::Size picture{
        render::mmToWholePixels(document.sheetFormat.SeitenBreite, dpi) + 2 * kMargin,
        render::mmToWholePixels(document.sheetFormat.SeitenHoehe, dpi) + 2 * kMargin};

    platform::ensureGuiApplication();
    StreamMessages messages;
    std::string why;
    const bool written = platform::drawToImageFile(
        out, picture, dpi,
        [&](render::Canvas& canvas) {
            render::DrawTarget target{canvas, view, messages};
            render::paintSheet(document, target, {picture, false, dpi, {}});
        },
        0, &why);
    if (!written) throw CommandFailure("cannot write " + out + ": " + why);
    return 0;
}

}  // namespace labrix::cli
