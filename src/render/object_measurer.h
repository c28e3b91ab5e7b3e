#pragma once

#include "base/message_port.h"
#include "canvas/canvas.h"
#include "evaluation/evaluation_context.h"

namespace labrix::render {

// Measuring with the renderer against the printer's canvas: texts at the resolution asked for
// with the printer's font metrics, barcodes at the printer's resolution.
class RendererMeasurer final : public variables::ObjectMeasurer {
public:
    RendererMeasurer(Canvas& printer, base::MessagePort& messages)
        : printer_(printer), messages_(messages) {}

    variables::MeasuredSize measureText(document::LabelDocument& document, std::int32_t index,
                                        std::int32_t pixelsPerInch) override;
    // The box and the result are the barcode's unturned width and height.
    variables::MeasuredSize measureBarcode(document::LabelDocument& document, std::int32_t index,
                                           double boxWidth, double boxHeight) override;

private:
    Canvas& printer_;
    base::MessagePort& messages_;
};

}  // namespace labrix::render
