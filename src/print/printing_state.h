#pragma once

#include "document/label_document.h"

namespace labrix::print {

// Puts the window back at rest: resolution from the zoom, no print turn, not printing.
void ReturnToRest(document::LabelDocument& document);

// The document prints while this lives (page positions, no export origin); on every way out,
// a failure included, the window returns to rest.
class PrintingState {
public:
    explicit PrintingState(document::LabelDocument& document);
    ~PrintingState() { ReturnToRest(document_); }
    PrintingState(const PrintingState&) = delete;
    PrintingState& operator=(const PrintingState&) = delete;

private:
    document::LabelDocument& document_;
};

}  // namespace labrix::print
