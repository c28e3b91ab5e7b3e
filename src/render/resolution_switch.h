#pragma once

#include <cstdint>

#include "document/label_document.h"

namespace labrix::render {

// The resolution the document is measured and drawn at (a window's zoom, a printer's, an
// export's) for the life of this switch: on every way out, a failure included, the document
// gets back the resolution it had.
class ResolutionSwitch {
public:
    ResolutionSwitch(document::LabelDocument& document, std::int32_t pixelsPerInch)
        : document_(document), saved_(document.pixelsPerInch) {
        document.pixelsPerInch = pixelsPerInch;
    }
    ~ResolutionSwitch() { document_.pixelsPerInch = saved_; }
    ResolutionSwitch(const ResolutionSwitch&) = delete;
    ResolutionSwitch& operator=(const ResolutionSwitch&) = delete;

private:
    document::LabelDocument& document_;
    std::int32_t saved_;
};

}  // namespace labrix::render
