/*
 * Copies a label window's selection to the system clipboard and pastes clipboard data back into a
 * window. A copy fills one QMimeData with the private block written by editing, plain text when
 * the objects give any, and PNG, SVG and enhanced metafile pictures of the selection's area. Paste
 * takes the private block first, then a metafile, then a bitmap image, then non-empty text, and
 * selects what it added. clipboardOffersPaste accepts the same formats paste takes, so a paste
 * command can be enabled to match.
 */
#include "ui/clipboard_exchange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "base/clock.h"
#include "document/edits.h"
#include "document/picture_file.h"
#include "editing/clipboard_block.h"
#include "editing/picture_insertion.h"
#include "platform/bitmap_picture.h"
#include "platform/exported_picture.h"
#include "render/export_area.h"
#include "ui/label_window.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// The MIME type of the private block; copy, paste and clipboardOffersPaste all test it.
QString privateType() {
    return QString::fromLatin1(editing::kClipboardMimeType);
}

// Enhanced metafiles go by their registered type; some programs still use the older one.
const QStringList& metafileTypes() {
    static const QStringList types{QStringLiteral("image/emf"), QStringLiteral("image/x-emf")};
    return types;
}

// The enhanced metafile on the clipboard, when it holds one that reads as such.
std::optional<document::Picture> clipboardMetafile(const QMimeData& data) {
    // Types are tried in order; bytes that do not parse as a metafile fall through to the next
    // type.
    for (const QString& type : metafileTypes()) {
        if (!data.hasFormat(type)) continue;
        const QByteArray bytes = data.data(type);
        std::optional<document::Picture> picture = document::metafilePicture(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (picture) return picture;
    }
    return std::nullopt;
}

void addPicture(QMimeData& data, const QString& type, platform::ImageFileFormat format,
                LabelWindow& window, const render::ExportArea& exported) {
    render::WindowView view = window.view();
    // Drawn for a printer of kClipboardPrinterResolution; a failed export leaves this format out
    // while the others are still set.
    const std::optional<QByteArray> picture = platform::exportedPicture(
        format, window.document(), exported, view, window.messages(), kClipboardPrinterResolution);
    if (picture) data.setData(type, *picture);
}

}  // namespace

bool copySelection(LabelWindow& window) {
    const editing::Selection& selection = window.selection();
    if (selection.empty()) return false;
    const std::vector<document::ObjectId> ids = selection.ids();
    // Block positions are taken relative to this top-left corner in mm, which paste places at the
    // paste point.
    const auto [left, top] = window.selectionOriginMm();
    const std::string block = editing::writeClipboardBlock(window.document(), ids, left, top);
    // An empty block means nothing could be written, and the clipboard is left as it was.
    if (block.empty()) return false;

    // Owned here until setMimeData, where the clipboard takes it over, hence release.
    auto data = std::make_unique<QMimeData>();
    data->setData(privateType(), QByteArray(block.data(), static_cast<qsizetype>(block.size())));
    const std::string text = editing::clipboardText(window.document(), ids);
    if (!text.empty()) data->setText(fromCp1252(text));
    // One area serves all three pictures: the selection's frame at the window's pixels per inch.
    const render::ExportArea exported =
        render::selectionArea(window.document(), ids, window.pixelsPerInch(), selection.frame());
    addPicture(*data, QStringLiteral("image/png"), platform::ImageFileFormat::Png, window,
               exported);
    addPicture(*data, QStringLiteral("image/svg+xml"), platform::ImageFileFormat::Svg, window,
               exported);
    // Only the first metafile type is written.
    addPicture(*data, metafileTypes().front(), platform::ImageFileFormat::Emf, window, exported);
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

bool clipboardOffersPaste(const QMimeData* data) {
    if (data == nullptr) return false;
    // The same formats in the same order as paste; text counts only when not empty.
    return data->hasFormat(privateType()) || data->hasImage() ||
           std::any_of(metafileTypes().begin(), metafileTypes().end(),
                       [data](const QString& type) { return data->hasFormat(type); }) ||
           (data->hasText() && !data->text().isEmpty());
}

void pasteClipboard(LabelWindow& window, double xMm, double yMm) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return;
    // The private block goes first because a copy from a label window also holds text and
    // pictures, which would otherwise paste as a graphic or a text.
    if (data->hasFormat(privateType())) {
        const QByteArray block = data->data(privateType());
        std::optional<editing::ClipboardObjects> objects = editing::readClipboardBlock(
            std::string_view(block.constData(), static_cast<std::size_t>(block.size())),
            base::SystemClock().now());
        // A damaged block changes nothing.
        if (!objects) return;
        window.selectObjects(
            editing::pasteObjects(window.history(), std::move(*objects), xMm, yMm));
        return;
    }
    // A metafile keeps its figures: it goes before a bitmap of the same picture.
    std::optional<document::Picture> metafile = clipboardMetafile(*data);
    if (metafile || data->hasImage()) {
        std::optional<document::Picture> picture =
            metafile ? std::move(metafile)
                     : platform::bitmapPicture(qvariant_cast<QImage>(data->imageData()));
        if (!picture) return;
        const document::ObjectId id = editing::pastePicture(
            window.history(), std::move(*picture), xMm, yMm, window.printerPixelsPerInch());
        // Id 0 means no object was added, and the selection stays as it was.
        if (id != 0) window.selectObjects({id});
        return;
    }
    const QString text = data->text();
    if (text.isEmpty()) return;
    // The selection is cleared even when addObject then adds no object.
    window.clearSelection();
    const document::ObjectId id =
        document::addObject(window.history(), window.editingPorts(), document::ObjectKind::Text,
                            xMm, yMm, storedLines(text));
    if (id != 0) window.selectObjects({id});
}

}  // namespace labrix::ui
