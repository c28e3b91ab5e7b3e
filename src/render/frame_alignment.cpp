/*
 * Fits a text object into the format frame it names. The vertical offset is handled first,
 * shrinking the text height and font size when the frame is too low. The horizontal placement
 * follows from RahmenArt, or the text is pushed or narrowed when it is too wide. The offsets are
 * written back and the absolute position is set as the frame position plus the offsets. A narrowed
 * text is then redrawn in fit-width mode on the printer target.
 */
#include "render/frame_alignment.h"

#include <algorithm>

namespace labrix::render {

using document::ObjectKind;

namespace {

// A stored offset equal to this value is read as 0.
constexpr double kNotPlaced = -100000.0;

void fitTextWidth(document::LabelDocument& document, std::int32_t index, DrawTarget& printer) {
    DrawRequest request;
    request.fitWidth = true;
    drawObject(document, document::ObjectRef{ObjectKind::Text, {}, index}, request, printer);
}

}  // namespace

double fillSize(const document::TEXTZEILE& layout, double height) {
    const std::int32_t lines = std::max(layout.Zeilen, 1);
    // For example, 2 lines with spacing 20 give 20·1 + 200 = 220 units, and a height of 11 then
    // gives a size of 11·100/220 = 5.
    const double units = static_cast<double>(layout.Zeilenabstand) * (lines - 1) + lines * 100.0;
    // A non-positive unit count would divide by zero or flip the sign, so the current font size is
    // kept instead.
    return units > 0.0 ? height * 100.0 / units : layout.SchriftGroesse;
}

void alignToFormatFrame(document::LabelDocument& document, std::int32_t index,
                        DrawTarget& printer) {
    document::TextObject& text = document.text(index);
    const std::int32_t frameNumber = text.strings.RahmenNr;
    // Frame numbers run from 1 to the frame count. Anything outside that range returns before the
    // layout is touched.
    if (frameNumber < 1 || frameNumber > document.objectCount(ObjectKind::Frame)) return;
    const document::FORMATZEICHEN& frame = document.frame(frameNumber);
    const double frameWidth = frame.Breite;
    const double frameHeight = frame.Hoehe;
    document::TEXTZEILE& layout = text.layout;

    double dx = text.strings.RahmenAbstandX == kNotPlaced ? 0.0 : text.strings.RahmenAbstandX;
    double dy = text.strings.RahmenAbstandY == kNotPlaced ? 0.0 : text.strings.RahmenAbstandY;

    // A text whose bottom would pass the frame is moved up. If it is taller than the whole frame,
    // it is shrunk to the frame's height at offset 0.
    if (frameHeight < dy + layout.TextHoehe) {
        dy = frameHeight - layout.TextHoehe;
        if (dy < 0.0) {
            layout.TextHoehe = frameHeight;
            dy = 0.0;
            layout.SchriftGroesse = fillSize(layout, frameHeight);
        }
    }

    bool fitWidth = false;
    // A RahmenArt outside the five listed values matches no case and keeps the stored horizontal
    // offset. For example, Centred with frame width 50 and text width 30 gives dx = 10.
    if (dx + layout.TextBreite <= frameWidth) {
        switch (static_cast<FrameAlignment>(text.strings.RahmenArt)) {
        case FrameAlignment::Centred: dx = (frameWidth - layout.TextBreite) * 0.5; break;
        case FrameAlignment::Left: dx = 0.0; break;
        case FrameAlignment::Right: dx = frameWidth - layout.TextBreite; break;
        case FrameAlignment::FullWidth:
            dx = 0.0;
            layout.TextBreite = frameWidth;
            fitWidth = true;
            break;
        case FrameAlignment::Filled:
            dx = 0.0;
            dy = 0.0;
            layout.TextBreite = frameWidth;
            layout.TextHoehe = frameHeight;
            layout.SchriftGroesse = fillSize(layout, frameHeight);
            fitWidth = true;
            break;
        }
    } else {
        // A text that is too wide for its offset is first aligned right. Only a text wider than
        // the frame itself is narrowed.
        dx = frameWidth - layout.TextBreite;
        if (dx < 0.0) {
            layout.TextBreite = frameWidth;
            dx = 0.0;
            fitWidth = true;
        }
    }

    text.strings.RahmenAbstandX = dx;
    text.strings.RahmenAbstandY = dy;
    layout.XPos = frame.XPos + dx;
    layout.YPos = frame.YPos + dy;
    // The fit-width drawing comes after the position and size are written, because it reads them
    // from the document.
    if (fitWidth) fitTextWidth(document, index, printer);
}

}  // namespace labrix::render
