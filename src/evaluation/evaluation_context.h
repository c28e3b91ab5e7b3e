#pragma once

#include <filesystem>

#include "document/label_document.h"
#include "variables/number_locale.h"

namespace labrix::variables {

// A measured size in millimetres.
struct MeasuredSize {
    double width = 0.0;
    double height = 0.0;
};

// Measuring through the renderer, which knows fonts, the barcode kit and the printer.
class ObjectMeasurer {
public:
    virtual ~ObjectMeasurer() = default;
    // The block a text's content takes at pixelsPerInch. May update the text's
    // `LaengsteZeile`, as measuring does.
    virtual MeasuredSize measureText(document::LabelDocument& document, std::int32_t index,
                                     std::int32_t pixelsPerInch) = 0;
    // The size a barcode's content takes at the printer's resolution when fitted into a box of
    // boxWidth x boxHeight millimetres.
    virtual MeasuredSize measureBarcode(document::LabelDocument& document, std::int32_t index,
                                        double boxWidth, double boxHeight) = 0;
};

// What evaluating contents needs from outside the document.
struct EvaluationContext {
    ObjectMeasurer& measurer;
    // The resolution texts are measured at: the window's, or the printer's during a print.
    std::int32_t pixelsPerInch;
    std::filesystem::path globalDirectory;  // the setting `GlobalVerzeichnis` in force
    NumberLocale locale{};
};

}  // namespace labrix::variables
