/*
 * Draws one object alone on a private label that takes only the sheet format, the database link
 * and the separator from the edited label, then paints that drawing scaled into the widget.
 * showObject replaces the previous object, picks a resolution with previewPixelsPerInch, renders
 * through a canvas into picture_, and gathers the renderer's last message, or a barcode data
 * fault, into complaint_. paintEvent puts the complaint at the bottom and fits the picture into
 * the space above it.
 */
#include "ui/object_preview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/qt_canvas.h"
#include "render/barcode_preparation.h"
#include "render/export_area.h"
#include "render/window_view.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Keeps what the renderer says instead of interrupting the user at every keystroke.
class KeptMessage final : public base::MessagePort {
public:
    // Each message is answered Ok without being shown; only the latest text is kept, each one
    // replacing the one before.
    base::Answer show(base::MessageKind, std::string_view text, base::Buttons) override {
        text_ = std::string(text);
        return base::Answer::Ok;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

std::int32_t ObjectPreview::previewPixelsPerInch(const document::LabelDocument& label,
                                                 document::ObjectId object) const {
    // A large object (a photo at its stated size, say) is drawn at a lower resolution, so that
    // its preview never takes more than a few million pixels.
    constexpr double kLargestPicture = 4e6;
    // The area is measured at the full printer resolution, so the product is the pixel count a
    // full-resolution drawing would take.
    const render::Rect area = render::selectionArea(label, {object}, printerPixelsPerInch_).area;
    const double pixels = static_cast<double>(area.width()) * area.height();
    if (pixels <= kLargestPicture) return printerPixelsPerInch_;
    // The scale keeps the pixel count near the limit: at 600 dpi, an area of 4000 by 4000 is 16e6
    // pixels, the square root of 4e6/16e6 is 0.5, so it is drawn at 300 dpi, which gives 2000 by
    // 2000. The max keeps at least 1 dpi for a huge area.
    return std::max(
        1, static_cast<std::int32_t>(printerPixelsPerInch_ * std::sqrt(kLargestPicture / pixels)));
}

ObjectPreview::ObjectPreview(const document::LabelDocument& label,
                             std::int32_t printerPixelsPerInch, QWidget* parent)
    : QWidget(parent),
      printerPixelsPerInch_(printerPixelsPerInch),
      drawnPixelsPerInch_(printerPixelsPerInch) {
    // Only these fields come from the edited label; none of its objects are copied into the
    // preview label.
    label_.sheetFormat = label.sheetFormat;
    label_.databaseLink = label.databaseLink;
    label_.separatorChar = label.separatorChar;
    setAccessibleName(QStringLiteral("Vorschau"));
    setMinimumSize(160, 80);
}

void ObjectPreview::showObject(document::ObjectKind kind, const document::LoadedRecords& settings) {
    // The previous preview object is erased from the table and the order is emptied; as each call
    // adds one object, label_ holds at most one.
    if (!label_.order.empty()) label_.eraseFromTable(label_.order.front());
    label_.order.clear();
    // Both are cleared first, so a failed drawing leaves an empty preview with no old complaint.
    picture_ = {};
    complaint_.clear();
    const std::int32_t index = label_.appendLoadedObject(kind, settings);
    // Only an index above 0 is drawn; any other result just repaints the cleared widget.
    if (index > 0) {
        const document::ObjectRef ref{kind, {}, index};
        label_.order.push_back(ref);
        const std::int32_t pixelsPerInch = previewPixelsPerInch(label_, label_.idOf(ref));
        drawnPixelsPerInch_ = pixelsPerInch;
        const render::ExportArea exported =
            render::selectionArea(label_, {label_.idOf(ref)}, pixelsPerInch);
        const render::Size area{exported.area.width(), exported.area.height()};
        // No objects in the area, or a zero width or height, gives no picture, and the complaint
        // stays empty.
        if (!exported.objects.empty() && area.cx > 0 && area.cy > 0) {
            render::WindowView view;
            KeptMessage message;
            picture_ = platform::drawnImage(area, pixelsPerInch, [&](render::Canvas& canvas) {
                render::DrawTarget target{canvas, view, message};
                render::renderToMetafile(label_, exported, pixelsPerInch, target);
            });
            complaint_ = fromCp1252(message.text());
        }
        // For a barcode, a data fault replaces the renderer's message, even when nothing could be
        // drawn; the messages of that check go to a second KeptMessage that is dropped.
        if (const auto* barcode = std::get_if<document::BarcodeObject>(&settings)) {
            KeptMessage ignored;
            const std::string fault =
                render::barcodeDataFault(*barcode, label_.separatorChar, ignored);
            if (!fault.empty()) complaint_ = fromCp1252(fault);
        }
    }
    update();
}

void ObjectPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QRect room = rect().adjusted(4, 4, -4, -4);
    if (!complaint_.isEmpty()) {
        // Two text lines at the bottom are kept for the word-wrapped complaint, and the picture
        // gets the room above them.
        const int textHeight = fontMetrics().height() * 2;
        painter.drawText(room.adjusted(0, room.height() - textHeight, 0, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, complaint_);
        room.setHeight(room.height() - textHeight);
    }
    if (picture_.isNull() || room.isEmpty()) return;
    // Never enlarged: a small object shows at its printed size on a 96 dpi screen at most.
    const double printedScale = static_cast<double>(logicalDpiX()) / drawnPixelsPerInch_;
    // Screen at 96 dpi, drawn at 600 dpi: printedScale is 0.16. For a 1200 by 600 picture in a 232
    // by 112 room, the fits are 0.193 and 0.187, so 0.16 wins and the image shows at 192 by 96.
    const double fit = std::min({printedScale, static_cast<double>(room.width()) / picture_.width(),
                                 static_cast<double>(room.height()) / picture_.height()});
    const QSize shown(std::max(1, static_cast<int>(picture_.width() * fit)),
                      std::max(1, static_cast<int>(picture_.height() * fit)));
    // The image is centred in the room, with a frame in the palette's mid colour drawn around it.
    const QRect target(room.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
    painter.setPen(palette().mid().color());
    painter.drawRect(target.adjusted(-1, -1, 0, 0));
}

}  // namespace labrix::ui
