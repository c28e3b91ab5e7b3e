/*
 * Implements the export command. It loads a label, takes the window view saved with it, applies
 * --zoom and --selection, works out the area to export, and has the platform layer draw it in the
 * format chosen by the output file's extension. The zoom sets the resting window resolution the
 * area is measured at, while the picture is drawn for the fixed printer resolution. Every refusal
 * or failure ends in a CommandFailure that names the reason.
 */
#include <optional>
#include <string>

#include "base/file_io.h"
#include "cli/command.h"
#include "cli/label_loading.h"
#include "cli/option_arguments.h"
#include "cli/stream_messages.h"
#include "platform/headless_gui.h"
#include "platform/exported_picture.h"
#include "render/export_area.h"
#include "render/units.h"

namespace labrix::cli {

namespace {

// The resolution of the program's built-in PDF printer, which exports are drawn for.
constexpr int kPrinterResolution = 600;

// "T1,B2": kind letters and 1-based indices of existing objects.
std::vector<document::ObjectId> selectionOf(const std::string& text,
                                            const document::LabelDocument& document) {
    // Splits the text at commas; each item is a kind letter followed by an index from 1 to
    // kOrderCapacity. "T1,B2" yields text object 1 and then barcode 2, in that order.
    std::vector<document::ObjectId> selection;
    std::size_t start = 0;
    // The <= lets the loop see an empty last item, so empty text or a trailing comma ("T1,") fails
    // as no object "" instead of being skipped. After the last item without a comma, start passes
    // the end and the loop stops.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        if (item.size() < 2) throw CommandFailure("no object \"" + item + "\"");
        const std::int32_t index =
            wholeNumberArgument(item.substr(1), 1, document::kOrderCapacity, "an index");
        const std::optional<document::ObjectKind> kind = document::kindFromLetter(item[0]);
        // An index inside the allowed range must still name an object that exists in the label.
        if (!kind || !document.contains({.kind = *kind, .index = index}))
            throw CommandFailure("no object \"" + item + "\"");
        // The view keeps object ids, not kind and index, so each reference is converted here.
        selection.push_back(document.idOf({.kind = *kind, .index = index}));
        start = comma + 1;
    }
    return selection;
}

}  // namespace

// Exports the label, or the objects named by --selection, as the designer's export does: drawn
// for the printer and, for raster formats, scaled to the zoom's resolution.
int runExport(Arguments arguments) {
    const OptionArguments split = splitOptions(arguments, {"zoom", "selection"});
    if (split.words.size() != 2) throw UsageError();
    const std::string& out = split.words[1];
    // Only the extension picks the format; an unknown one is refused before the label is loaded.
    const std::optional<platform::ImageFileFormat> format = platform::imageFileFormatOf(out);
    if (!format)
        throw CommandFailure("the output must be a .png, .bmp, .jpg, .tif, .svg or .pdf file: " +
                             out);

    session::LoadedLabel label = loadLabelFile(split.words[0]);
    document::LabelDocument& document = label.document;
    render::WindowView view = render::savedView(document);
    // A zoom outside 30 to 400 percent is refused; without --zoom the label's saved zoom stays.
    if (split.options.count("zoom"))
        view.zoomPercent = wholeNumberArgument(split.options.at("zoom"), 30, 400, "the zoom");
    // Taken after the zoom is applied, so the area below is measured at the chosen zoom.
    const std::int32_t windowResolution = render::restingPixelsPerInch(view.zoomPercent);
    if (split.options.count("selection"))
        view.selection = selectionOf(split.options.at("selection"), document);

    // With no --selection the saved view's selection, if it has one, decides the area; an empty
    // selection exports all objects.
    const render::ExportArea exported =
        view.selection.empty() ? render::allObjectsArea(document, windowResolution)
                               : render::selectionArea(document, view.selection, windowResolution);
    // A label without objects, or an area of zero width or height, is refused rather than written
    // as an empty picture.
    if (exported.objects.empty() || exported.area.width() <= 0 || exported.area.height() <= 0)
        throw CommandFailure("nothing to export in " + split.words[0]);

    // The GUI application is only ensured here, after the arguments and the label have been
    // checked.
    platform::ensureGuiApplication();
    StreamMessages messages;
    const std::optional<QByteArray> picture = platform::exportedPicture(
        *format, document, exported, view, messages, kPrinterResolution);
    std::error_code error;
    const bool written =
        picture && base::writeFileAtomically(
                       out,
                       std::string_view(picture->constData(),
                                        static_cast<std::size_t>(picture->size())),
                       &error);
    // error is filled only by a failed write; when no picture was made, that is given as the
    // reason instead.
    const std::string why = picture ? error.message() : "the picture cannot be made";
    if (!written) throw CommandFailure("cannot write " + out + ": " + why);
    return 0;
}

}  // namespace labrix::cli
